-- What the credit pages of the modality window read and write: the modality line's account,
-- clearing house, finality and PIX columns, the banks' names and the supplier's registered
-- account and PIX key (written back on the user's request).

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
