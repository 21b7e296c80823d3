-- Schema kalvo: what every module of the ERP shares.

CREATE OR REPLACE VIEW kalvo.dual AS SELECT dummy FROM oracle.dual;

-- The ERP's UID: a number for the connected user.
CREATE OR REPLACE FUNCTION kalvo.uid() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT CAST(oid AS integer) FROM pg_roles WHERE rolname = session_user $$; -- oracle-ok: an oid, never text

CREATE OR REPLACE VIEW kalvo.all_tab_columns AS
SELECT upper(table_schema) AS owner,
       upper(table_name) AS table_name,
       upper(column_name) AS column_name,
       upper(data_type) AS data_type,
       character_maximum_length AS data_length,
       numeric_precision AS data_precision,
       numeric_scale AS data_scale,
       CASE is_nullable WHEN 'YES' THEN 'Y' ELSE 'N' END AS nullable,
       ordinal_position AS column_id
  FROM information_schema.columns;

-- Session-private tables: the ERP keeps these rows per connection. Here each row carries the
-- key of the backend that wrote it (pid plus start time, so a reused pid never sees an older
-- session's rows) and a view shows a connection only its own rows.
CREATE OR REPLACE FUNCTION kalvo.session_key() RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    k text := current_setting('kalvo.session_key', true);
BEGIN
    IF k IS NULL OR k = '' THEN -- oracle-ok: a setting of this server, not ERP data
        SELECT pg_backend_pid() || '@' || extract(epoch FROM backend_start) -- oracle-ok: never null
          INTO k FROM pg_stat_activity WHERE pid = pg_backend_pid();
        PERFORM set_config('kalvo.session_key', k, false);
    END IF;
    RETURN k;
END $$;

CREATE TABLE kalvo.kalvo_session_rows (
    session_key text NOT NULL DEFAULT kalvo.session_key(),
    name varchar(200),
    c_value varchar(4000),
    n_value numeric
);
CREATE INDEX kalvo_session_rows_key ON kalvo.kalvo_session_rows (session_key);
CREATE VIEW kalvo.kalvo_session AS
SELECT name, c_value, n_value FROM kalvo.kalvo_session_rows WHERE session_key = kalvo.session_key();

CREATE TABLE kalvo.clausula_in_rows (
    session_key text NOT NULL DEFAULT kalvo.session_key(),
    chave integer,
    numero numeric,
    data timestamp(0),
    caracter varchar(4000)
);
CREATE INDEX clausula_in_rows_key ON kalvo.clausula_in_rows (session_key, chave);
CREATE VIEW kalvo.clausula_in AS
SELECT chave, numero, data, caracter FROM kalvo.clausula_in_rows WHERE session_key = kalvo.session_key();

-- An amount the ERP keeps as text (an occurrence's complement) as a number. The module writes it
-- with the workstation's decimal comma ("25,50"), which Oracle reads as a number under the ERP's
-- NLS settings; older writers left a point ("25.50"), read alike. A blank text is NULL; any other
-- text (group separators too) fails, as Oracle's conversion does. Every query that reads such a
-- text as a number goes through here.
CREATE OR REPLACE FUNCTION kalvo.numero_texto(p_texto text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CAST(nullif(replace(trim(p_texto), ',', '.'), '') AS numeric) -- oracle-ok: the conversion itself
$$;

-- The system configuration: one row of columns read by name. Windows that read a column add it
-- to this table in the file of their schema objects.
CREATE TABLE IF NOT EXISTS kalvo.config_kalvo (
    id_config integer PRIMARY KEY DEFAULT 1 CHECK (id_config = 1)
);
ALTER TABLE kalvo.config_kalvo
    ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1),
    ADD COLUMN IF NOT EXISTS mascara_cpf varchar(30),
    ADD COLUMN IF NOT EXISTS mascara_cgc varchar(20);

-- The ERP's NLS settings of a session: dates read and written day first, as the module does.
CREATE OR REPLACE PROCEDURE kalvo.set_nls_parameters()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('DateStyle', 'ISO, DMY', false);
    PERFORM set_config('kalvo.nls_parameters', 'set', false);
END $$;

-- The session key reads the backend's start time, which pg_stat_activity shows only to the
-- login role: after SET ROLE kalvo_user the key must still come out the same.
ALTER FUNCTION kalvo.session_key() SECURITY DEFINER SET search_path = pg_catalog;
