-- Schema kalvo_mat: the supplier record, as far as the DDA import reads it.

CREATE TABLE IF NOT EXISTS kalvo_mat.fornecedor (
    codigo_fornecedor numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_mat.fornecedor
    ADD COLUMN IF NOT EXISTS razao_social varchar(100),
    ADD COLUMN IF NOT EXISTS cgc varchar(20),
    ADD COLUMN IF NOT EXISTS cgc_matriz varchar(20);

-- The DDA import finds suppliers by the root of their CNPJ, written exactly as its query does.
CREATE INDEX IF NOT EXISTS fornecedor_raiz_cgc
    ON kalvo_mat.fornecedor (substr(kalvo.so_numero(cgc), 1, 8));
CREATE INDEX IF NOT EXISTS fornecedor_raiz_cgc_matriz
    ON kalvo_mat.fornecedor (substr(kalvo.so_numero(cgc_matriz), 1, 8));
