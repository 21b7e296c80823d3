-- Occurrences and attachments of a payable title: the logistics occurrences that own some
-- occurrence rows, the user's right to delete occurrences, the per-user occurrence permissions,
-- and the attachment tables of titles and entry invoices with the invoice-side tables that tie
-- titles to an invoice.

-- A logistics occurrence records its payable-title occurrence here; such rows are deleted from
-- the logistics window only.
CREATE TABLE IF NOT EXISTS kalvo_fin.ocorrencia_logistica (
    id_ocorrencia_logistica numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.ocorrencia_logistica
    ADD COLUMN IF NOT EXISTS id_historico_ocorrencia numeric(10);
CREATE INDEX IF NOT EXISTS ocorrencia_logistica_historico
    ON kalvo_fin.ocorrencia_logistica (id_historico_ocorrencia);

-- Occurrence types a user may not use (permissao 0); a type without a row for the user is free.
CREATE TABLE IF NOT EXISTS kalvo_fin.ocorrencia_pagar_usuario (
    id_ocorrencia_pagar numeric(5) NOT NULL,
    usuario varchar(30) NOT NULL,
    PRIMARY KEY (id_ocorrencia_pagar, usuario)
);
ALTER TABLE kalvo_fin.ocorrencia_pagar_usuario ADD COLUMN IF NOT EXISTS permissao numeric(1);

CREATE INDEX IF NOT EXISTS historico_ocorrencia_tipo
    ON kalvo_fin.historico_ocorrencia (id_ocorrencia_pagar);

-- The employee row of a database user, as far as the title windows read its rights.
ALTER TABLE kalvo_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia numeric(1);

-- Attachments of a title, the file kept whole in the row.
CREATE TABLE IF NOT EXISTS kalvo_fin.titulo_pagar_anexos (
    id_titulo_pagar_anexos numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.titulo_pagar_anexos
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10) NOT NULL;
ALTER TABLE kalvo_fin.titulo_pagar_anexos ADD COLUMN IF NOT EXISTS descricao varchar(250) NOT NULL;
ALTER TABLE kalvo_fin.titulo_pagar_anexos ADD COLUMN IF NOT EXISTS nome_arquivo varchar(250) NOT NULL;
ALTER TABLE kalvo_fin.titulo_pagar_anexos ADD COLUMN IF NOT EXISTS arquivo bytea;
CREATE INDEX IF NOT EXISTS titulo_pagar_anexos_titulo
    ON kalvo_fin.titulo_pagar_anexos (sequencial_titulo_pagar);

-- Attachments of an entry invoice, written by the invoice entry.
CREATE TABLE IF NOT EXISTS kalvo_mat.nota_entrada_anexos (
    id_nota_entrada_anexos numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_mat.nota_entrada_anexos
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);
ALTER TABLE kalvo_mat.nota_entrada_anexos ADD COLUMN IF NOT EXISTS descricao varchar(250);
ALTER TABLE kalvo_mat.nota_entrada_anexos ADD COLUMN IF NOT EXISTS nome_arquivo varchar(250);
ALTER TABLE kalvo_mat.nota_entrada_anexos ADD COLUMN IF NOT EXISTS arquivo bytea;

-- The due dates an entry invoice is paid by, one title each.
CREATE TABLE IF NOT EXISTS kalvo_mat.vencimentos_nota (
    id_vencimentos_nota numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);
ALTER TABLE kalvo_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10);

-- Cattle settlements: their payment titles and their invoices.
CREATE TABLE IF NOT EXISTS kalvo_pec.acerto (
    id_acerto numeric(10) PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS kalvo_pec.acerto_forma_pagamento (
    id_acerto_forma_pagamento numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_pec.acerto_forma_pagamento ADD COLUMN IF NOT EXISTS id_acerto numeric(10);
ALTER TABLE kalvo_pec.acerto_forma_pagamento
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10);
CREATE TABLE IF NOT EXISTS kalvo_pec.acerto_nota_fiscal (
    id_acerto_nota_fiscal numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_pec.acerto_nota_fiscal ADD COLUMN IF NOT EXISTS id_acerto numeric(10);
ALTER TABLE kalvo_pec.acerto_nota_fiscal
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);
-- A title's window asks which settlement the title pays and that settlement's invoices.
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_titulo
    ON kalvo_pec.acerto_forma_pagamento (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_acerto ON kalvo_pec.acerto_forma_pagamento (id_acerto);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_acerto ON kalvo_pec.acerto_nota_fiscal (id_acerto);
