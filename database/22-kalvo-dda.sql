-- Routines and objects of schema kalvo that the DDA import uses. Each is created only when the
-- shell's own files have not made it, so either may come first.

-- The digits of a text, in order; null when it has none. Immutable so indexes can use it.
CREATE OR REPLACE FUNCTION kalvo.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;

-- A CNPJ as 99.999.999/9999-99 from its digits (left-filled with zeros).
CREATE OR REPLACE FUNCTION kalvo.formata_cnpj(p_cnpj text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN kalvo.so_numero(p_cnpj) IS NULL THEN NULL ELSE
        regexp_replace(lpad(right(kalvo.so_numero(p_cnpj), 14), 14, '0'),
                       '^(\d{2})(\d{3})(\d{3})(\d{4})(\d{2})$', '\1.\2.\3/\4-\5') END
$$;

CREATE TABLE IF NOT EXISTS kalvo_fis.empresa (
    codigo_empresa numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_fis.empresa
    ADD COLUMN IF NOT EXISTS razao_social varchar(100),
    ADD COLUMN IF NOT EXISTS cgc varchar(20);

-- The companies the connected user may work with; the stand-in allows every company.
DO $$
BEGIN
    IF to_regclass('kalvo.empresas_permitidas') IS NULL THEN
        CREATE VIEW kalvo.empresas_permitidas AS SELECT codigo_empresa FROM kalvo_fis.empresa;
    END IF;
END $$;
