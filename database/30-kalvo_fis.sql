-- Schema kalvo_fis: companies and fiscal data.

ALTER TABLE kalvo_fis.empresa
    ADD COLUMN IF NOT EXISTS logotipo bytea;
