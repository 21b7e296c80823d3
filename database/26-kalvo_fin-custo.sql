-- The cost allocation of payable titles and the registers its checks read: commitments and
-- their groups, cost objects and who may use them, the commitment's ties to cost objects per
-- company, the unified chart of accounts, accounting histories, the due-term parameters, the
-- allocation tables, and the title columns that the installment generation copies.
--
-- Links the ERP does not name are chosen here: a commitment names its group in
-- empenho.codigo_grupo_empenho; a user's cost objects are objeto_custo_funcionario rows by
-- codigo_funcionario; empenho_conta carries the ledger account (conta) of a commitment and cost
-- object in a company; parametros_empenho is tied to parametros by codigo_empresa; an account's
-- parent is conta_contabil.codigo_conta_contabil_pai.

CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_custo_titulo_pagar;
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_titulo_pagar;

-- The payable title: the columns the allocation reads and the installments copy.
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
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(10),
    ADD COLUMN IF NOT EXISTS origem varchar(1),
    ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1),
    ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
    ADD COLUMN IF NOT EXISTS multa numeric(17,2),
    ADD COLUMN IF NOT EXISTS mora_diaria numeric(17,2),
    ADD COLUMN IF NOT EXISTS desconto numeric(17,2),
    ADD COLUMN IF NOT EXISTS tipo_desconto varchar(1),
    ADD COLUMN IF NOT EXISTS data_desconto date,
    ADD COLUMN IF NOT EXISTS abatimento numeric(17,2),
    ADD COLUMN IF NOT EXISTS despesas numeric(17,2),
    ADD COLUMN IF NOT EXISTS codigo_indice numeric(5),
    ADD COLUMN IF NOT EXISTS numero_titulo_banco varchar(30),
    ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
    ADD COLUMN IF NOT EXISTS desconto_diario numeric(17,2),
    ADD COLUMN IF NOT EXISTS juros_multa numeric(17,2),
    ADD COLUMN IF NOT EXISTS juros_mora numeric(17,2),
    ADD COLUMN IF NOT EXISTS id_contrato numeric(10),
    ADD COLUMN IF NOT EXISTS valor_juros numeric(17,2),
    ADD COLUMN IF NOT EXISTS observacao varchar(1024),
    ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(3),
    ADD COLUMN IF NOT EXISTS campo_livre varchar(44),
    ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor numeric(5),
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_documento varchar(5),
    ADD COLUMN IF NOT EXISTS finalidade_doc numeric(5),
    ADD COLUMN IF NOT EXISTS tipo_conta numeric(2),
    ADD COLUMN IF NOT EXISTS instrucao varchar(100),
    ADD COLUMN IF NOT EXISTS carteira varchar(5),
    ADD COLUMN IF NOT EXISTS fator_vencimento varchar(10),
    ADD COLUMN IF NOT EXISTS digito_codigo_barra numeric(2),
    ADD COLUMN IF NOT EXISTS nosso_numero varchar(25),
    ADD COLUMN IF NOT EXISTS codigo_usuario numeric(10),
    ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30);
-- The duplicate-number check of the installments.
CREATE INDEX IF NOT EXISTS titulo_pagar_numero
    ON kalvo_fin.titulo_pagar (numero_titulo, codigo_fornecedor);
CREATE INDEX IF NOT EXISTS titulo_pagar_nota_entrada
    ON kalvo_fin.titulo_pagar (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS kalvo_fin.especie_titulo (
    sequencial_especie_titulo numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.especie_titulo
    ADD COLUMN IF NOT EXISTS codigo_especie varchar(5),
    ADD COLUMN IF NOT EXISTS descricao varchar(60),
    ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1);

-- The allocation lines of a title.
CREATE TABLE IF NOT EXISTS kalvo_fin.custo_titulo_pagar (
    id_custo_titulo_pagar numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.custo_titulo_pagar
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10) NOT NULL,
    ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10) NOT NULL,
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
    ADD COLUMN IF NOT EXISTS valor numeric(17,2) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS origem varchar(1),
    ADD COLUMN IF NOT EXISTS observacao varchar(500),
    ADD COLUMN IF NOT EXISTS id_historico numeric(10);
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo
    ON kalvo_fin.custo_titulo_pagar (sequencial_titulo_pagar);

-- Due-term parameters per company and per commitment of a company.
CREATE TABLE IF NOT EXISTS kalvo_fin.parametros (
    codigo_empresa numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_fin.parametros
    ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5),
    ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar numeric(5),
    ADD COLUMN IF NOT EXISTS qtde_aprovacao_financeira numeric(2);

CREATE TABLE IF NOT EXISTS kalvo_fin.parametros_empenho (
    codigo_empresa numeric(5) NOT NULL,
    codigo_empenho numeric(10) NOT NULL,
    PRIMARY KEY (codigo_empresa, codigo_empenho)
);
ALTER TABLE kalvo_fin.parametros_empenho
    ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5);

-- Commitments, their groups, cost objects and their ties.
CREATE TABLE IF NOT EXISTS kalvo_ger.grupo_empenho (
    codigo_grupo_empenho numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ger.grupo_empenho
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS tipo varchar(1);

CREATE TABLE IF NOT EXISTS kalvo_ger.empenho (
    codigo_empenho numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ger.empenho
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS ativo numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1),
    ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric(10);

CREATE TABLE IF NOT EXISTS kalvo_ger.objeto_custo (
    codigo_objeto_custo numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ger.objeto_custo
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS ativo numeric(1);

CREATE TABLE IF NOT EXISTS kalvo_ger.objeto_custo_funcionario (
    codigo_objeto_custo numeric(10) NOT NULL,
    codigo_funcionario numeric(10) NOT NULL,
    PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);

CREATE TABLE IF NOT EXISTS kalvo_ger.empenho_conta (
    codigo_empenho numeric(10) NOT NULL,
    codigo_empresa numeric(5) NOT NULL,
    codigo_objeto_custo numeric(10) NOT NULL,
    PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);
ALTER TABLE kalvo_ger.empenho_conta
    ADD COLUMN IF NOT EXISTS conta varchar(30);

CREATE TABLE IF NOT EXISTS kalvo_ger.tabela_rateio (
    id_tabela_rateio numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ger.tabela_rateio
    ADD COLUMN IF NOT EXISTS descricao varchar(100);

CREATE TABLE IF NOT EXISTS kalvo_ger.tabela_rateio_item (
    id_tabela_rateio numeric(10) NOT NULL,
    codigo_empenho numeric(10) NOT NULL,
    codigo_objeto_custo numeric(10)
);
ALTER TABLE kalvo_ger.tabela_rateio_item
    ADD COLUMN IF NOT EXISTS percentual numeric(7,4);

-- The user's permissions on the allocation.
CREATE TABLE IF NOT EXISTS kalvo_rh.funcionario (
    codigo_funcionario numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_rh.funcionario
    ADD COLUMN IF NOT EXISTS nome varchar(100),
    ADD COLUMN IF NOT EXISTS username varchar(30),
    ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1),
    ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1);
CREATE INDEX IF NOT EXISTS funcionario_username ON kalvo_rh.funcionario (username);

-- The unified chart of accounts, its cost-object links, branches and histories.
CREATE TABLE IF NOT EXISTS kalvo_fis.filial (
    codigo_empresa numeric(5) NOT NULL,
    codigo_empresa_filial numeric(5) NOT NULL,
    PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);

CREATE TABLE IF NOT EXISTS kalvo_fis.conta_contabil (
    codigo_conta_contabil numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fis.conta_contabil
    ADD COLUMN IF NOT EXISTS conta varchar(30),
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5),
    ADD COLUMN IF NOT EXISTS possui_centro_custo numeric(1),
    ADD COLUMN IF NOT EXISTS codigo_conta_contabil_pai numeric(10);
CREATE INDEX IF NOT EXISTS conta_contabil_conta ON kalvo_fis.conta_contabil (conta);

CREATE TABLE IF NOT EXISTS kalvo_fis.conta_contabil_objeto_custo (
    codigo_conta_contabil numeric(10) NOT NULL,
    codigo_objeto_custo numeric(10) NOT NULL,
    PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

CREATE TABLE IF NOT EXISTS kalvo_fis.historico (
    id_historico numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fis.historico
    ADD COLUMN IF NOT EXISTS codigo_historico numeric(10),
    ADD COLUMN IF NOT EXISTS descricao varchar(200);

CREATE TABLE IF NOT EXISTS kalvo_fis.parametro_contabil (
    parametro varchar(60) PRIMARY KEY
);
ALTER TABLE kalvo_fis.parametro_contabil
    ADD COLUMN IF NOT EXISTS valor_n numeric,
    ADD COLUMN IF NOT EXISTS valor_c varchar(200);

-- The entry invoice as the allocation reads it, and its own allocation.
CREATE TABLE IF NOT EXISTS kalvo_mat.nota_entrada (
    sequencial_nota_entrada numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS origem varchar(1),
    ADD COLUMN IF NOT EXISTS data_entrada date,
    ADD COLUMN IF NOT EXISTS valor_total numeric(17,2);

CREATE TABLE IF NOT EXISTS kalvo_mat.nota_entrada_custo (
    sequencial_nota_entrada numeric(10) NOT NULL,
    codigo_empenho numeric(10) NOT NULL,
    codigo_objeto_custo numeric(10)
);
ALTER TABLE kalvo_mat.nota_entrada_custo
    ADD COLUMN IF NOT EXISTS valor numeric(17,2);

CREATE TABLE IF NOT EXISTS kalvo_fis.empresa (
    codigo_empresa numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_fis.empresa
    ADD COLUMN IF NOT EXISTS razao_social varchar(100);

-- Configuration columns the allocation and its checks read.
ALTER TABLE kalvo.config_kalvo
    ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1),
    ADD COLUMN IF NOT EXISTS data_sistema_custo_ne date,
    ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20),
    ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1);
