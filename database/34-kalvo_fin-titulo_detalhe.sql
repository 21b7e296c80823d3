-- What the title detail window reads besides the title and its tabs' own objects: the document
-- masks of the configuration, the collection place per user, the cancelled electronic payments
-- and settlements, the supplier's state function, and what the contract and enrolment look-ups
-- show. Objects other files may also create are created only when
-- missing and completed column by column.

ALTER TABLE kalvo.config_kalvo
    ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30);

-- The local company that collects a company's invoice titles, per user (upper case).
CREATE TABLE IF NOT EXISTS kalvo_fin.parametro_local_cobranca (
    codigo_empresa numeric(5) NOT NULL,
    usuario varchar(30) NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);
ALTER TABLE kalvo_fin.parametro_local_cobranca
    ADD COLUMN IF NOT EXISTS codigo_empresa_local numeric(5);

ALTER TABLE kalvo_fin.pagamento_eletronico
    ADD COLUMN IF NOT EXISTS numero_pagamento varchar(30);

-- Electronic payments withdrawn from a title's modality line.
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_historico_cancelamento_pagfor;
CREATE TABLE IF NOT EXISTS kalvo_fin.historico_cancelamento_pagfor (
    id_historico_cancelamento_pagfor numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_historico_cancelamento_pagfor')
);
ALTER TABLE kalvo_fin.historico_cancelamento_pagfor
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_pagamento numeric(10),
    ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10),
    ADD COLUMN IF NOT EXISTS retorno varchar(1),
    ADD COLUMN IF NOT EXISTS data_baixa date,
    ADD COLUMN IF NOT EXISTS usuario varchar(30),
    ADD COLUMN IF NOT EXISTS data timestamp(0) DEFAULT oracle.sysdate();
CREATE INDEX IF NOT EXISTS historico_cancelamento_pagfor_titulo
    ON kalvo_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);

-- Cancelled settlements of payable ('P') and receivable documents.
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_historico_cancelamento_liquida;
CREATE TABLE IF NOT EXISTS kalvo_fin.historico_cancelamento_liquida (
    id_historico_cancelamento_liquida numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_historico_cancelamento_liquida')
);
ALTER TABLE kalvo_fin.historico_cancelamento_liquida
    ADD COLUMN IF NOT EXISTS tipo varchar(1),
    ADD COLUMN IF NOT EXISTS id_documento numeric(10),
    ADD COLUMN IF NOT EXISTS usuario varchar(30),
    ADD COLUMN IF NOT EXISTS data_baixa date,
    ADD COLUMN IF NOT EXISTS valor numeric(17,2),
    ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) DEFAULT oracle.sysdate();
CREATE INDEX IF NOT EXISTS historico_cancelamento_liquida_documento
    ON kalvo_fin.historico_cancelamento_liquida (tipo, id_documento);

-- The supplier's state as the purchasing rules see it: 'B' blocked, else its own SITUACAO.
ALTER TABLE kalvo_mat.fornecedor
    ADD COLUMN IF NOT EXISTS bloqueado numeric(1);
CREATE OR REPLACE FUNCTION kalvo_mat.situacao_fornecedor(p_codigo_fornecedor numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(f.bloqueado, 0) = 1 THEN 'B' ELSE f.situacao END
      FROM kalvo_mat.fornecedor f
     WHERE f.codigo_fornecedor = p_codigo_fornecedor
$$;

-- What the contract and enrolment look-ups show.
ALTER TABLE kalvo_fin.contrato
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5),
    ADD COLUMN IF NOT EXISTS data_emissao date,
    ADD COLUMN IF NOT EXISTS data_vencimento date,
    ADD COLUMN IF NOT EXISTS valor numeric(17,2);
ALTER TABLE kalvo_fin.tipo_contrato
    ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit numeric(10);
CREATE TABLE IF NOT EXISTS kalvo_acad.pessoa (
    id_pessoa numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_acad.pessoa
    ADD COLUMN IF NOT EXISTS nome varchar(100);
ALTER TABLE kalvo_acad.matricula
    ADD COLUMN IF NOT EXISTS ano numeric(4),
    ADD COLUMN IF NOT EXISTS situacao varchar(20);
