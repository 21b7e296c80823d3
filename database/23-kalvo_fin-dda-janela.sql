-- Objects the DDA window reads beside the import's: the title's entry invoice and its document
-- model, the title's payment-modality lines, the electronic payment runs that took them, and the
-- occurrences the window records when a flagged document's value differs from the title's.

CREATE TABLE IF NOT EXISTS kalvo_fis.modelo_documento_efd (
    id_modelo_documento_efd numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fis.modelo_documento_efd
    ADD COLUMN IF NOT EXISTS codigo varchar(5),
    ADD COLUMN IF NOT EXISTS descricao varchar(100);

CREATE TABLE IF NOT EXISTS kalvo_mat.nota_entrada (
    sequencial_nota_entrada numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10),
    ADD COLUMN IF NOT EXISTS nota_entrada numeric(12),
    ADD COLUMN IF NOT EXISTS especie varchar(5),
    ADD COLUMN IF NOT EXISTS serie varchar(5),
    ADD COLUMN IF NOT EXISTS valor_total numeric(17,2);

CREATE TABLE IF NOT EXISTS kalvo_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_titulo_pagar_modalidade')
);
ALTER TABLE kalvo_fin.titulo_pagar_modalidade
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
    ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(3),
    ADD COLUMN IF NOT EXISTS descricao_modalidade varchar(100),
    ADD COLUMN IF NOT EXISTS valor numeric(17,2),
    ADD COLUMN IF NOT EXISTS id_importacao_dda numeric(10);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo
    ON kalvo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_pagamento_eletronico;
CREATE TABLE IF NOT EXISTS kalvo_fin.pagamento_eletronico (
    sequencial_pagamento numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_pagamento_eletronico')
);
ALTER TABLE kalvo_fin.pagamento_eletronico
    ADD COLUMN IF NOT EXISTS data timestamp(0),
    ADD COLUMN IF NOT EXISTS data_pagamento date;

CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_item_pagamento_eletronico;
CREATE TABLE IF NOT EXISTS kalvo_fin.item_pagamento_eletronico (
    id_item_pagamento_eletronico numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_item_pagamento_eletronico')
);
ALTER TABLE kalvo_fin.item_pagamento_eletronico
    ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_pagamento numeric(10),
    ADD COLUMN IF NOT EXISTS retorno varchar(1);
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_modalidade
    ON kalvo_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);

-- Occurrence types and the occurrences of a title.
CREATE TABLE IF NOT EXISTS kalvo_fin.ocorrencia_pagar (
    id_ocorrencia_pagar numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_fin.ocorrencia_pagar
    ADD COLUMN IF NOT EXISTS descricao varchar(60),
    ADD COLUMN IF NOT EXISTS complemento numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_complemento varchar(1),
    ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1),
    ADD COLUMN IF NOT EXISTS atualiza_titulo numeric(1);

CREATE TABLE IF NOT EXISTS kalvo_fin.historico_ocorrencia (
    id_historico_ocorrencia numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.historico_ocorrencia
    ADD COLUMN IF NOT EXISTS id_ocorrencia_pagar numeric(5) NOT NULL,
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10) NOT NULL,
    ADD COLUMN IF NOT EXISTS data timestamp(0),
    ADD COLUMN IF NOT EXISTS usuario varchar(30),
    ADD COLUMN IF NOT EXISTS complemento varchar(100) NOT NULL,
    ADD COLUMN IF NOT EXISTS observacao varchar(1024),
    ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
    ADD COLUMN IF NOT EXISTS origem varchar(1);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo
    ON kalvo_fin.historico_ocorrencia (sequencial_titulo_pagar);
