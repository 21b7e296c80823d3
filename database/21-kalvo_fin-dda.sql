-- Schema kalvo_fin, the DDA part: imported return files and their documents, the boleto field
-- layout, the installation's DDA parameters, and the payable title as far as the DDA import
-- reads it (the payable-title tables extend it).

CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_parametro_eletronico_dda;

CREATE TABLE IF NOT EXISTS kalvo_fin.importacao_dda (
    id_importacao_dda numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.importacao_dda
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_comunicacao varchar(20),
    ADD COLUMN IF NOT EXISTS numero_retorno_banco numeric(10),
    ADD COLUMN IF NOT EXISTS data_importacao timestamp(0),
    ADD COLUMN IF NOT EXISTS data_arquivo date,
    ADD COLUMN IF NOT EXISTS codigo_convenio_banco varchar(20),
    ADD COLUMN IF NOT EXISTS arquivo text;
-- One stored import per file: the fields by which the importers recognise a file imported
-- before (the 500 layout by its communication code, CNAB 240 by its agreement code, stored
-- trimmed; the other is empty in each). The imports are serialised and ask before replacing an
-- earlier one; this key holds even should two get past that.
CREATE UNIQUE INDEX IF NOT EXISTS importacao_dda_arquivo
    ON kalvo_fin.importacao_dda (codigo_banco, numero_retorno_banco, data_arquivo,
                                 -- oracle-ok: an index of the stand-in, where a missing code and a blank one are one identity
                                 COALESCE(codigo_comunicacao, ''), COALESCE(BTRIM(codigo_convenio_banco), ''));
-- The DDA window lists a bank's files of a period.
CREATE INDEX IF NOT EXISTS importacao_dda_banco_data
    ON kalvo_fin.importacao_dda (codigo_banco, data_arquivo);

CREATE TABLE IF NOT EXISTS kalvo_fin.importacao_dda_item (
    id_importacao_dda_item numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.importacao_dda_item
    ADD COLUMN IF NOT EXISTS id_importacao_dda numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
    ADD COLUMN IF NOT EXISTS tipo_inscricao_fornecedor numeric(2),
    ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
    ADD COLUMN IF NOT EXISTS cnpj_fornecedor varchar(20),
    ADD COLUMN IF NOT EXISTS nome_fornecedor varchar(60),
    ADD COLUMN IF NOT EXISTS cnpj_filial varchar(10),
    ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor numeric(5),
    ADD COLUMN IF NOT EXISTS agencia_fornecedor varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS numero_conta_fornecedor numeric(15),
    ADD COLUMN IF NOT EXISTS digito_conta_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS numero_pagamento varchar(20),
    ADD COLUMN IF NOT EXISTS carteira varchar(5),
    ADD COLUMN IF NOT EXISTS nosso_numero varchar(25),
    ADD COLUMN IF NOT EXISTS seu_numero varchar(20),
    ADD COLUMN IF NOT EXISTS data_vencimento date,
    ADD COLUMN IF NOT EXISTS data_emissao_doc date,
    ADD COLUMN IF NOT EXISTS valor_doc numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_pagamento numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_desconto numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_acrescimo numeric(17,2),
    ADD COLUMN IF NOT EXISTS tipo_documento varchar(5),
    ADD COLUMN IF NOT EXISTS numero_nota_fiscal numeric(12),
    ADD COLUMN IF NOT EXISTS serie_nota_fiscal varchar(5),
    ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(3),
    ADD COLUMN IF NOT EXISTS data_efetivacao_pag date,
    ADD COLUMN IF NOT EXISTS moeda varchar(5),
    ADD COLUMN IF NOT EXISTS situacao_agendamento varchar(5),
    ADD COLUMN IF NOT EXISTS codigo_movimento varchar(5),
    ADD COLUMN IF NOT EXISTS tipo_movimento numeric(2),
    ADD COLUMN IF NOT EXISTS finalidade_doc numeric(5),
    ADD COLUMN IF NOT EXISTS tipo_conta numeric(2),
    ADD COLUMN IF NOT EXISTS reconhecimento_divida numeric(3),
    ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao numeric(5),
    ADD COLUMN IF NOT EXISTS digito_codigo_barra numeric(2),
    ADD COLUMN IF NOT EXISTS campo_livre varchar(44),
    ADD COLUMN IF NOT EXISTS codigo_barra_boleto varchar(44),
    ADD COLUMN IF NOT EXISTS id_tipo_codbar numeric(10),
    ADD COLUMN IF NOT EXISTS fator_vencimento varchar(10),
    ADD COLUMN IF NOT EXISTS atualizado varchar(1),
    ADD COLUMN IF NOT EXISTS id_historico_ocorrencia numeric(10);
CREATE INDEX IF NOT EXISTS importacao_dda_item_importacao
    ON kalvo_fin.importacao_dda_item (id_importacao_dda);
-- A title is linked to one DDA document at most (the import and the window skip titles that
-- a document already points at; this holds it when two users link at once).
CREATE UNIQUE INDEX IF NOT EXISTS importacao_dda_item_titulo
    ON kalvo_fin.importacao_dda_item (sequencial_titulo_pagar)
    WHERE sequencial_titulo_pagar IS NOT NULL;

-- Bar-code types of a bank.
CREATE TABLE IF NOT EXISTS kalvo_fin.tipo_codbar (
    id_tipo_codbar numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.tipo_codbar
    ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
    ADD COLUMN IF NOT EXISTS descricao varchar(60);

-- The boleto field layout: per bank and kind of code, where each title column sits.
CREATE TABLE IF NOT EXISTS kalvo_fin.config_boleto (
    sequencial_config_boleto numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_config_boleto')
);
ALTER TABLE kalvo_fin.config_boleto
    ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
    ADD COLUMN IF NOT EXISTS id_tipo_codbar numeric(10),
    ADD COLUMN IF NOT EXISTS tipo numeric(1),
    ADD COLUMN IF NOT EXISTS ordem numeric(5),
    ADD COLUMN IF NOT EXISTS nome_campo varchar(30),
    ADD COLUMN IF NOT EXISTS posicao numeric(3),
    ADD COLUMN IF NOT EXISTS tamanho numeric(3),
    ADD COLUMN IF NOT EXISTS descricao varchar(60);
CREATE INDEX IF NOT EXISTS config_boleto_banco ON kalvo_fin.config_boleto (codigo_banco, tipo);

-- The installation's electronic-payment DDA parameters (the first row counts) and the users
-- allowed to link by similar value.
CREATE TABLE IF NOT EXISTS kalvo_fin.parametro_eletronico_dda (
    id_parametro_eletronico_dda numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_parametro_eletronico_dda')
);
ALTER TABLE kalvo_fin.parametro_eletronico_dda
    ADD COLUMN IF NOT EXISTS utiliza_dda numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_banco varchar(2),
    ADD COLUMN IF NOT EXISTS layout varchar(10),
    ADD COLUMN IF NOT EXISTS utiliza_similaridade numeric(1),
    ADD COLUMN IF NOT EXISTS margem_valor numeric(9,4),
    ADD COLUMN IF NOT EXISTS ocorrencia_desconto numeric(5),
    ADD COLUMN IF NOT EXISTS ocorrencia_acrescimo numeric(5);

CREATE TABLE IF NOT EXISTS kalvo_fin.parametro_dda_usuario (
    id_parametro_eletronico_dda numeric(10) NOT NULL,
    usuario varchar(30) NOT NULL
);

-- The payable title, as far as the DDA import matches it.
CREATE TABLE IF NOT EXISTS kalvo_fin.titulo_pagar (
    sequencial_titulo_pagar numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.titulo_pagar
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_empresa_local numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
    ADD COLUMN IF NOT EXISTS numero_titulo varchar(30),
    ADD COLUMN IF NOT EXISTS data_emissao date,
    ADD COLUMN IF NOT EXISTS data_vencimento date,
    ADD COLUMN IF NOT EXISTS data_vencimento_original date,
    ADD COLUMN IF NOT EXISTS valor numeric(17,2),
    ADD COLUMN IF NOT EXISTS data_baixa date,
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);
-- The import's title match: open titles of a supplier with a value.
CREATE INDEX IF NOT EXISTS titulo_pagar_fornecedor_valor
    ON kalvo_fin.titulo_pagar (codigo_fornecedor, valor) WHERE data_baixa IS NULL;
