-- The payment-modality lines of a payable title as the title's modality tab and the modality
-- window read and write them, with what their query joins: the supplier's account and PIX key,
-- the paying bank's file layout, the INSS payment codes and the company that pays.

ALTER TABLE kalvo_fin.titulo_pagar_modalidade
    ADD COLUMN IF NOT EXISTS codigo_banco_modalidade numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_compensacao varchar(10),
    ADD COLUMN IF NOT EXISTS codigo_indice numeric(5),
    ADD COLUMN IF NOT EXISTS moeda varchar(5),
    ADD COLUMN IF NOT EXISTS codigo_empresa_local numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_filial varchar(10),
    ADD COLUMN IF NOT EXISTS hora_consulta_saldo varchar(10),
    ADD COLUMN IF NOT EXISTS indicativo_forma_pagamento varchar(5),
    ADD COLUMN IF NOT EXISTS comp_tipo_servico varchar(5),
    ADD COLUMN IF NOT EXISTS finalidade_doc varchar(5),
    ADD COLUMN IF NOT EXISTS finalidade_ted varchar(5),
    ADD COLUMN IF NOT EXISTS tipo_documento varchar(5),
    ADD COLUMN IF NOT EXISTS instrucao varchar(100),
    ADD COLUMN IF NOT EXISTS razao_social_favorecido varchar(100),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1),
    ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido varchar(20),
    ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_conta varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_barra_boleto varchar(60),
    ADD COLUMN IF NOT EXISTS linha_digitavel_boleto varchar(60),
    ADD COLUMN IF NOT EXISTS id_tipo_codbar numeric(10),
    ADD COLUMN IF NOT EXISTS campo_livre varchar(30),
    ADD COLUMN IF NOT EXISTS carteira varchar(10),
    ADD COLUMN IF NOT EXISTS nosso_numero varchar(30),
    ADD COLUMN IF NOT EXISTS valor_documento numeric(17,2),
    ADD COLUMN IF NOT EXISTS fator_vencimento varchar(4),
    ADD COLUMN IF NOT EXISTS digito_codigo_barra varchar(1),
    ADD COLUMN IF NOT EXISTS data_vencimento_boleto date,
    ADD COLUMN IF NOT EXISTS data_pagamento_boleto date,
    ADD COLUMN IF NOT EXISTS razao_social_pagador varchar(100),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_pagador varchar(1),
    ADD COLUMN IF NOT EXISTS cnpj_cpf_pagador varchar(20),
    ADD COLUMN IF NOT EXISTS razao_social_sacador varchar(100),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_sacador varchar(1),
    ADD COLUMN IF NOT EXISTS cnpj_cpf_sacador varchar(20),
    ADD COLUMN IF NOT EXISTS reconhecimento_divida varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao varchar(5),
    ADD COLUMN IF NOT EXISTS id_parametro_pagamento_inss numeric(10),
    ADD COLUMN IF NOT EXISTS tipo_contribuinte varchar(2),
    ADD COLUMN IF NOT EXISTS id_contribuinte varchar(20),
    ADD COLUMN IF NOT EXISTS nome_contribuinte varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_receita_tributo varchar(10),
    ADD COLUMN IF NOT EXISTS numero_referencia_tributo varchar(20),
    ADD COLUMN IF NOT EXISTS codigo_divida_ativa varchar(20),
    ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
    ADD COLUMN IF NOT EXISTS numero_parcela_notificacao varchar(20),
    ADD COLUMN IF NOT EXISTS exercicio varchar(10),
    ADD COLUMN IF NOT EXISTS renavam varchar(20),
    ADD COLUMN IF NOT EXISTS novo_renavam varchar(20),
    ADD COLUMN IF NOT EXISTS unidade_federativa varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_municipio varchar(10),
    ADD COLUMN IF NOT EXISTS placa varchar(10),
    ADD COLUMN IF NOT EXISTS valor_receita_bruta_acumulada numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_honorario numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_outras_entidades numeric(17,2),
    ADD COLUMN IF NOT EXISTS codigo_rastreamento varchar(30),
    ADD COLUMN IF NOT EXISTS pagamento_fgts numeric(1),
    ADD COLUMN IF NOT EXISTS id_fgts varchar(20),
    ADD COLUMN IF NOT EXISTS numero_lacre_conect_social varchar(20),
    ADD COLUMN IF NOT EXISTS digito_lacre_conect_social varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_chave varchar(2),
    ADD COLUMN IF NOT EXISTS chave_pix varchar(100),
    ADD COLUMN IF NOT EXISTS pix_qrcode varchar(500);

-- The supplier's registered account, account type and PIX key.
ALTER TABLE kalvo_mat.fornecedor
    ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
    ADD COLUMN IF NOT EXISTS tipo_conta varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_chave varchar(2),
    ADD COLUMN IF NOT EXISTS chave_pix varchar(100);

-- The payment-file layout a paying bank works with ("CNAB 240" or a PAGFOR layout).
ALTER TABLE kalvo_fin.banco
    ADD COLUMN IF NOT EXISTS leiaute_pagfor varchar(20);

-- INSS payment codes a tax line may name.
CREATE TABLE IF NOT EXISTS kalvo_rh.parametro_pagamento_inss (
    id_parametro_pagamento_inss numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_rh.parametro_pagamento_inss
    ADD COLUMN IF NOT EXISTS codigo_parametro varchar(10),
    ADD COLUMN IF NOT EXISTS descricao varchar(500);

-- The paying company of a line.
ALTER TABLE kalvo_fis.empresa
    ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);

-- Whether payee documents are checked (1) before a line is saved.
ALTER TABLE kalvo.config_kalvo
    ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1);
