-- What a boleto or collection code fills in a payment-modality line: the pieces the bank's
-- boleto layout cuts from the code, the code and typed line themselves, the value and due
-- date of a collection code and the FGTS data of a collection paid as an FGTS guide.

CREATE TABLE IF NOT EXISTS kalvo_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.titulo_pagar_modalidade
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
    ADD COLUMN IF NOT EXISTS valor numeric(17,2),
    ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(3),
    ADD COLUMN IF NOT EXISTS codigo_banco_modalidade numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor numeric(5),
    ADD COLUMN IF NOT EXISTS id_tipo_codbar numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_barra_boleto varchar(60),
    ADD COLUMN IF NOT EXISTS linha_digitavel_boleto varchar(60),
    ADD COLUMN IF NOT EXISTS campo_livre varchar(30),
    ADD COLUMN IF NOT EXISTS carteira varchar(10),
    ADD COLUMN IF NOT EXISTS nosso_numero varchar(30),
    ADD COLUMN IF NOT EXISTS valor_documento numeric(17,2),
    ADD COLUMN IF NOT EXISTS fator_vencimento varchar(4),
    ADD COLUMN IF NOT EXISTS digito_codigo_barra varchar(1),
    ADD COLUMN IF NOT EXISTS moeda varchar(5),
    ADD COLUMN IF NOT EXISTS data_vencimento_boleto date,
    ADD COLUMN IF NOT EXISTS data_pagamento_boleto date,
    ADD COLUMN IF NOT EXISTS tipo_contribuinte varchar(2),
    ADD COLUMN IF NOT EXISTS pagamento_fgts numeric(1),
    ADD COLUMN IF NOT EXISTS id_fgts varchar(20),
    ADD COLUMN IF NOT EXISTS numero_lacre_conect_social varchar(20),
    ADD COLUMN IF NOT EXISTS digito_lacre_conect_social varchar(2),
    -- The DDA tracking page's account, document type, tracking code and bar-code details.
    ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_conta varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_documento varchar(5),
    ADD COLUMN IF NOT EXISTS codigo_rastreamento varchar(30),
    ADD COLUMN IF NOT EXISTS reconhecimento_divida varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao varchar(5);

-- The issue date decides whether a collection code's free-field date is a due date.
CREATE TABLE IF NOT EXISTS kalvo_fin.titulo_pagar (
    sequencial_titulo_pagar numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.titulo_pagar
    ADD COLUMN IF NOT EXISTS data_emissao date;
