-- Schema kalvo_mat: the supplier record, as far as the DDA import reads it.

ALTER TABLE kalvo_mat.fornecedor
    ADD COLUMN IF NOT EXISTS cgc_matriz varchar(20);

-- The DDA import finds suppliers by the root of their CNPJ, written exactly as its query does.
CREATE INDEX IF NOT EXISTS fornecedor_raiz_cgc
    ON kalvo_mat.fornecedor (substr(kalvo.so_numero(cgc), 1, 8));
CREATE INDEX IF NOT EXISTS fornecedor_raiz_cgc_matriz
    ON kalvo_mat.fornecedor (substr(kalvo.so_numero(cgc_matriz), 1, 8));
