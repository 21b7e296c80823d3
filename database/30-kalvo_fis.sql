-- Schema kalvo_fis: companies and fiscal data.

CREATE TABLE IF NOT EXISTS kalvo_fis.empresa (
    codigo_empresa numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_fis.empresa
    ADD COLUMN IF NOT EXISTS razao_social varchar(100),
    ADD COLUMN IF NOT EXISTS cgc varchar(20),
    ADD COLUMN IF NOT EXISTS logotipo bytea;
