-- Schema kalvo_fin: the payable title whole (the DDA files create it with the columns their
-- import matches on), its species and the users allowed each species, its approval history,
-- currencies and their quotations, the payee accounts, exchange contracts, the finance
-- parameters per company, and the payment chain a settlement goes through (payment, bank
-- movement, account, agency). Objects other files may also create are created only when
-- missing and completed column by column.

CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_titulo_pagar_aprovacao;
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_pagamento_titulo;
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_movimento_bancario;

ALTER TABLE kalvo_fin.titulo_pagar
    -- identity and parties
    ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_favorecido numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_representante numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_usuario numeric(10),
    ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
    ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) DEFAULT oracle.sysdate(),
    -- document
    ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(10),
    ADD COLUMN IF NOT EXISTS numero_titulo_banco varchar(30),
    ADD COLUMN IF NOT EXISTS documento varchar(30),
    ADD COLUMN IF NOT EXISTS tipo_documento varchar(5),
    ADD COLUMN IF NOT EXISTS origem varchar(1),
    ADD COLUMN IF NOT EXISTS codigo_indice numeric(5),
    ADD COLUMN IF NOT EXISTS observacao varchar(4000),
    ADD COLUMN IF NOT EXISTS observacao_pagfor varchar(40),
    ADD COLUMN IF NOT EXISTS justificativa varchar(1000),
    ADD COLUMN IF NOT EXISTS finalidade_titulo varchar(100),
    ADD COLUMN IF NOT EXISTS finalidade_cheque varchar(100),
    ADD COLUMN IF NOT EXISTS pedido_cheque numeric(1),
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
    ADD COLUMN IF NOT EXISTS numero_recno_dataflex numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric(10),
    ADD COLUMN IF NOT EXISTS id_contrato numeric(10),
    ADD COLUMN IF NOT EXISTS id_contrato_cambio numeric(10),
    ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(10),
    ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor numeric(10),
    ADD COLUMN IF NOT EXISTS id_integracao_contabil numeric(10),
    ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(10),
    ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_gnre numeric(10),
    ADD COLUMN IF NOT EXISTS titulo_icms_frete numeric(1),
    ADD COLUMN IF NOT EXISTS compra_gado_aprovada numeric(1),
    ADD COLUMN IF NOT EXISTS excluir_fluxo_caixa numeric(1),
    ADD COLUMN IF NOT EXISTS pagamento_antecipado_liberado numeric(1),
    ADD COLUMN IF NOT EXISTS data_fechamento_cambio date,
    ADD COLUMN IF NOT EXISTS valor_fechamento_cambio numeric(17,4),
    -- charges and settlement (fine and daily interest are percentages)
    ADD COLUMN IF NOT EXISTS multa numeric(17,4),
    ADD COLUMN IF NOT EXISTS mora_diaria numeric(17,4),
    ADD COLUMN IF NOT EXISTS desconto numeric(17,2),
    ADD COLUMN IF NOT EXISTS data_desconto date,
    ADD COLUMN IF NOT EXISTS tipo_desconto varchar(1),
    ADD COLUMN IF NOT EXISTS desconto_diario numeric(17,2),
    ADD COLUMN IF NOT EXISTS abatimento numeric(17,2),
    ADD COLUMN IF NOT EXISTS despesas numeric(17,2),
    ADD COLUMN IF NOT EXISTS juros_multa numeric(17,2),
    ADD COLUMN IF NOT EXISTS juros_mora numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_juros numeric(17,2),
    ADD COLUMN IF NOT EXISTS taxa_boleto numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_pago numeric(17,2),
    ADD COLUMN IF NOT EXISTS usuario_baixa varchar(30),
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5),
    -- bank and electronic payment
    ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_conta varchar(2),
    ADD COLUMN IF NOT EXISTS nosso_numero varchar(25),
    ADD COLUMN IF NOT EXISTS ano_nosso_numero numeric(4),
    ADD COLUMN IF NOT EXISTS carteira varchar(5),
    ADD COLUMN IF NOT EXISTS valor_carteira numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_documento numeric(17,2),
    ADD COLUMN IF NOT EXISTS fator_vencimento varchar(10),
    ADD COLUMN IF NOT EXISTS campo_livre varchar(44),
    ADD COLUMN IF NOT EXISTS digito_codigo_barra numeric(2),
    ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(3),
    ADD COLUMN IF NOT EXISTS finalidade_doc numeric(5),
    ADD COLUMN IF NOT EXISTS instrucao varchar(100),
    ADD COLUMN IF NOT EXISTS status_pagfor varchar(1),
    ADD COLUMN IF NOT EXISTS data_baixa_pagfor date,
    ADD COLUMN IF NOT EXISTS data_integracao timestamp(0),
    ADD COLUMN IF NOT EXISTS data_envio timestamp(0),
    ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade numeric(10),
    -- payee and approval
    ADD COLUMN IF NOT EXISTS razao_social_favorecido varchar(100),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1),
    ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido varchar(20),
    ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1) DEFAULT 'N',
    ADD COLUMN IF NOT EXISTS usuario_aprovacao_pagto varchar(30),
    ADD COLUMN IF NOT EXISTS data_aprovacao_pagto timestamp(0),
    ADD COLUMN IF NOT EXISTS usuario_redirecionamento varchar(30),
    ADD COLUMN IF NOT EXISTS data_redirecionamento timestamp(0);
-- The list reads titles by company, status and due date, and a title by its number.
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa_vencimento
    ON kalvo_fin.titulo_pagar (codigo_empresa, data_vencimento);
CREATE INDEX IF NOT EXISTS titulo_pagar_aberto
    ON kalvo_fin.titulo_pagar (data_vencimento) WHERE data_baixa IS NULL;
CREATE INDEX IF NOT EXISTS titulo_pagar_numero ON kalvo_fin.titulo_pagar (numero_titulo);
CREATE INDEX IF NOT EXISTS titulo_pagar_nota_entrada
    ON kalvo_fin.titulo_pagar (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS titulo_pagar_favorecido ON kalvo_fin.titulo_pagar (codigo_favorecido);

-- Species of titles and the users allowed each (user names in upper case).
CREATE TABLE IF NOT EXISTS kalvo_fin.especie_titulo (
    sequencial_especie_titulo numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.especie_titulo
    ADD COLUMN IF NOT EXISTS codigo_especie varchar(5),
    ADD COLUMN IF NOT EXISTS descricao varchar(60),
    ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;
CREATE UNIQUE INDEX IF NOT EXISTS especie_titulo_codigo ON kalvo_fin.especie_titulo (codigo_especie);

CREATE TABLE IF NOT EXISTS kalvo_fin.especie_titulo_usuario (
    id_especie_titulo numeric(10) NOT NULL,
    usuario varchar(30) NOT NULL,
    PRIMARY KEY (id_especie_titulo, usuario)
);
CREATE INDEX IF NOT EXISTS especie_titulo_usuario_usuario
    ON kalvo_fin.especie_titulo_usuario (usuario);

-- Approval history of a title: "V" seen, "A" approved, "R" and "N" as the approval function
-- outside the module writes them.
CREATE TABLE IF NOT EXISTS kalvo_fin.titulo_pagar_aprovacao (
    id_titulo_pagar_aprovacao numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_titulo_pagar_aprovacao')
);
ALTER TABLE kalvo_fin.titulo_pagar_aprovacao
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10) NOT NULL,
    ADD COLUMN IF NOT EXISTS tipo varchar(1) NOT NULL,
    ADD COLUMN IF NOT EXISTS usuario varchar(30),
    ADD COLUMN IF NOT EXISTS data timestamp(0) DEFAULT oracle.sysdate();
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_titulo
    ON kalvo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo);

-- Currencies (indexes) and their daily values.
CREATE TABLE IF NOT EXISTS kalvo_fin.indice (
    codigo_indice numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_fin.indice
    ADD COLUMN IF NOT EXISTS descricao varchar(60),
    ADD COLUMN IF NOT EXISTS mascara varchar(30),
    ADD COLUMN IF NOT EXISTS cifra varchar(5);

CREATE TABLE IF NOT EXISTS kalvo_fin.cotacao_indice (
    codigo_indice numeric(5) NOT NULL,
    data date NOT NULL,
    valor numeric(17,6) NOT NULL,
    PRIMARY KEY (codigo_indice, data)
);

-- The value of an index on a day: its latest quotation up to that day. A currency without
-- quotations (the national one) is worth 1.
CREATE OR REPLACE FUNCTION kalvo_fin.valor_indice(p_indice numeric, p_data date) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT c.valor FROM kalvo_fin.cotacao_indice c
                      WHERE c.codigo_indice = p_indice AND c.data <= p_data
                      ORDER BY c.data DESC LIMIT 1), 1)
$$;

-- Banks, customers, and the exchange contracts of foreign-currency titles.
CREATE TABLE IF NOT EXISTS kalvo_fin.banco (
    codigo_banco numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_fin.banco
    ADD COLUMN IF NOT EXISTS nome varchar(60);

CREATE TABLE IF NOT EXISTS kalvo_fin.cliente (
    codigo_cliente numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.cliente
    ADD COLUMN IF NOT EXISTS razao_social varchar(100),
    ADD COLUMN IF NOT EXISTS cgc varchar(20),
    ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);

CREATE TABLE IF NOT EXISTS kalvo_fin.contrato_cambio (
    id_contrato_cambio numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.contrato_cambio
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
    ADD COLUMN IF NOT EXISTS valor_cambio numeric(17,6);
CREATE INDEX IF NOT EXISTS contrato_cambio_titulo
    ON kalvo_fin.contrato_cambio (sequencial_titulo_pagar);

-- Contracts behind titles of origin "T" and their types ("FO", "DP", "CG", ...).
CREATE TABLE IF NOT EXISTS kalvo_fin.tipo_contrato (
    id_tipo_contrato numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.tipo_contrato
    ADD COLUMN IF NOT EXISTS tipo varchar(2),
    ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS kalvo_fin.contrato (
    id_contrato numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.contrato
    ADD COLUMN IF NOT EXISTS id_tipo_contrato numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10);

-- Bank accounts of an entity in favour of another (the payee of a title).
CREATE TABLE IF NOT EXISTS kalvo_fin.conta_corrente_entidade (
    id_conta_corrente_entidade numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.conta_corrente_entidade
    ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
    ADD COLUMN IF NOT EXISTS id_entidade_favorecido numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
    ADD COLUMN IF NOT EXISTS agencia varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
    ADD COLUMN IF NOT EXISTS conta varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1),
    ADD COLUMN IF NOT EXISTS cgc_favorecido varchar(20),
    ADD COLUMN IF NOT EXISTS ativa numeric(1) DEFAULT 1;
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_entidades
    ON kalvo_fin.conta_corrente_entidade (id_entidade, id_entidade_favorecido);

-- Finance parameters per company.
CREATE TABLE IF NOT EXISTS kalvo_fin.parametros (
    codigo_empresa numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_fin.parametros
    ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(5),
    ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar numeric(5),
    ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5),
    ADD COLUMN IF NOT EXISTS altera_titulo_pagar numeric(1),
    ADD COLUMN IF NOT EXISTS qtde_aprovacao_financeira numeric(2);

-- The payment chain: a title's payment, the bank movement it made, the movement's account and
-- the account's agency.
CREATE TABLE IF NOT EXISTS kalvo_fin.agencia (
    sequencial_agencia numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.agencia
    ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
    ADD COLUMN IF NOT EXISTS nome varchar(60);

CREATE TABLE IF NOT EXISTS kalvo_fin.conta_corrente (
    sequencial_conta_corrente numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.conta_corrente
    ADD COLUMN IF NOT EXISTS sequencial_agencia numeric(10),
    ADD COLUMN IF NOT EXISTS numero_conta varchar(20),
    ADD COLUMN IF NOT EXISTS nome varchar(60);

CREATE TABLE IF NOT EXISTS kalvo_fin.movimento_bancario (
    sequencial_movimento_bancario numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_movimento_bancario')
);
ALTER TABLE kalvo_fin.movimento_bancario
    ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
    ADD COLUMN IF NOT EXISTS especie varchar(5),
    ADD COLUMN IF NOT EXISTS documento varchar(30),
    ADD COLUMN IF NOT EXISTS data date,
    ADD COLUMN IF NOT EXISTS valor numeric(17,2),
    ADD COLUMN IF NOT EXISTS situacao varchar(1);

CREATE TABLE IF NOT EXISTS kalvo_fin.pagamento_titulo (
    sequencial_pagamento_titulo numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_pagamento_titulo')
);
ALTER TABLE kalvo_fin.pagamento_titulo
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10) NOT NULL,
    ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(10),
    ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5),
    ADD COLUMN IF NOT EXISTS data_pagamento date,
    ADD COLUMN IF NOT EXISTS valor_liquido numeric(17,2),
    ADD COLUMN IF NOT EXISTS moeda_pagamento numeric(5),
    ADD COLUMN IF NOT EXISTS usuario varchar(30),
    ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) DEFAULT oracle.sysdate();
-- A title's payments up to a day, and what they settled, straight from the index: the open
-- value of every title the DDA listing shows is summed from it.
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo
    ON kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento) INCLUDE (valor_liquido);
-- The modality lines' totals ask, per line, whether a payment settled it.
CREATE INDEX IF NOT EXISTS pagamento_titulo_modalidade
    ON kalvo_fin.pagamento_titulo (id_titulo_pagar_modalidade);

-- Occurrence types: which field an occurrence changes and how (the abatement sum reads them).
ALTER TABLE kalvo_fin.ocorrencia_pagar
    ADD COLUMN IF NOT EXISTS tipo_modificacao varchar(1);
