-- The bank registry: banks with their default account and cheque print positions, the
-- agencies and accounts it looks up, the bar-code types of each bank and the boleto field
-- layout as the registry and the payment lines read it.

ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS home_page varchar(100);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS quantidade_linhas numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS largura numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS impressao_oitavos numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS quantidade_cheques numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS linha_valor numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS linha_extenso1 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS linha_extenso2 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS linha_nominal numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS linha_data numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS linha_ano numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_valor numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_extenso1 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_extenso2 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_nominal numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_data numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_ano numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_valor_cheque2 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque2 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque2 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_nominal_cheque2 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_data_cheque2 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_ano_cheque2 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_valor_cheque3 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque3 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque3 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_nominal_cheque3 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_data_cheque3 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS coluna_ano_cheque3 numeric(4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS taxa numeric(9,4);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS endereco varchar(100);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS cep varchar(10);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS sequencial_conta_garantida numeric(10);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS incide_fluxo varchar(1);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS sequencial_conta_cobranca numeric(10);
ALTER TABLE kalvo_fin.banco ADD COLUMN IF NOT EXISTS procedure_imprime_boleto varchar(100);

CREATE INDEX IF NOT EXISTS agencia_banco ON kalvo_fin.agencia (codigo_banco);

CREATE INDEX IF NOT EXISTS conta_corrente_agencia ON kalvo_fin.conta_corrente (sequencial_agencia);

-- Bar-code types: CODIGO_BARRA_PADRAO 1 flags the bank's default type.
ALTER TABLE kalvo_fin.tipo_codbar ADD COLUMN IF NOT EXISTS codigo_barra_padrao numeric(1);

CREATE INDEX IF NOT EXISTS config_boleto_tipo_codbar ON kalvo_fin.config_boleto (id_tipo_codbar, tipo);

-- The layout as the registry's grid and the payment lines read it.
CREATE OR REPLACE VIEW kalvo_fin.v_config_boleto AS
SELECT sequencial_config_boleto, codigo_banco, id_tipo_codbar, tipo, ordem, nome_campo, posicao,
       tamanho, descricao
  FROM kalvo_fin.config_boleto;
