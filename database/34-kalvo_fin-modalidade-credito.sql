-- What the credit pages of the modality window read and write: the modality line's account,
-- clearing house, finality and PIX columns, the banks' names and the supplier's registered
-- account and PIX key (written back on the user's request).

CREATE TABLE IF NOT EXISTS kalvo_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.titulo_pagar_modalidade
    ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(3),
    ADD COLUMN IF NOT EXISTS codigo_banco_modalidade numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_fornecedor varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_conta varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_compensacao varchar(10),
    ADD COLUMN IF NOT EXISTS finalidade_doc varchar(5),
    ADD COLUMN IF NOT EXISTS finalidade_ted varchar(5),
    ADD COLUMN IF NOT EXISTS comp_tipo_servico varchar(5),
    ADD COLUMN IF NOT EXISTS indicativo_forma_pagamento varchar(5),
    ADD COLUMN IF NOT EXISTS campo_livre varchar(30),
    ADD COLUMN IF NOT EXISTS hora_consulta_saldo varchar(10),
    ADD COLUMN IF NOT EXISTS tipo_documento varchar(5),
    ADD COLUMN IF NOT EXISTS codigo_filial varchar(10),
    ADD COLUMN IF NOT EXISTS tipo_chave varchar(2),
    ADD COLUMN IF NOT EXISTS chave_pix varchar(100),
    ADD COLUMN IF NOT EXISTS pix_qrcode varchar(500);

CREATE TABLE IF NOT EXISTS kalvo_fin.banco (
    codigo_banco numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_fin.banco
    ADD COLUMN IF NOT EXISTS nome varchar(60);

CREATE TABLE IF NOT EXISTS kalvo_mat.fornecedor (
    codigo_fornecedor numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_mat.fornecedor
    ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_corrente varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_chave varchar(2),
    ADD COLUMN IF NOT EXISTS chave_pix varchar(100);
