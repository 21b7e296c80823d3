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
-- session's rows) and a view shows a connection only its own rows. The key is worked out from
-- the backend itself each time, never from anything a session can set, and the tables behind
-- the views are closed to the application role (80-grants.sql), so no session reads, changes
-- or deletes another's rows.
CREATE OR REPLACE FUNCTION kalvo.session_key_of(p_pid integer, p_start timestamptz) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT concat(p_pid, '@', extract(epoch FROM p_start)) $$;

-- The backend's start time is shown only to the login role and to superusers: the function runs
-- as its owner, so that after SET ROLE kalvo_user the key still comes out the same.
CREATE OR REPLACE FUNCTION kalvo.session_key() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
    SELECT kalvo.session_key_of(a.pid, a.backend_start)
      FROM pg_stat_get_activity(pg_backend_pid()) a
$$;

-- Rows of sessions that have ended go once per session and table, at the session's first
-- write into it; rows another cleaner holds are skipped rather than waited for. The flag only saves
-- work: a session that sets it skips its own cleaning, nothing more.
CREATE OR REPLACE FUNCTION kalvo.drop_ended_sessions() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
    v_flag text := concat('kalvo.ended_sessions_dropped_', TG_RELID);
BEGIN
    IF current_setting(v_flag, true) IS DISTINCT FROM 'S' THEN
        EXECUTE format(
            'DELETE FROM %s r WHERE r.ctid IN ('
            '  SELECT x.ctid FROM %s x'
            '   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_get_activity(NULL) a'
            '                      WHERE kalvo.session_key_of(a.pid, a.backend_start) = x.session_key)'
            '     FOR UPDATE SKIP LOCKED)',
            TG_RELID::regclass, TG_RELID::regclass);
        PERFORM set_config(v_flag, 'S', false);
    END IF;
    RETURN NULL;
END $$;

CREATE TABLE kalvo.kalvo_session_rows (
    session_key text NOT NULL DEFAULT kalvo.session_key(),
    name varchar(200),
    c_value varchar(4000),
    n_value numeric
);
CREATE INDEX kalvo_session_rows_key ON kalvo.kalvo_session_rows (session_key);
CREATE TRIGGER kalvo_session_rows_ended BEFORE INSERT ON kalvo.kalvo_session_rows
    FOR EACH STATEMENT EXECUTE FUNCTION kalvo.drop_ended_sessions();
-- A security barrier: no condition a session adds to its query sees the rows of another.
CREATE VIEW kalvo.kalvo_session WITH (security_barrier) AS
SELECT name, c_value, n_value FROM kalvo.kalvo_session_rows WHERE session_key = kalvo.session_key();

CREATE TABLE kalvo.clausula_in_rows (
    session_key text NOT NULL DEFAULT kalvo.session_key(),
    chave integer,
    numero numeric,
    data timestamp(0),
    caracter varchar(4000)
);
CREATE INDEX clausula_in_rows_key ON kalvo.clausula_in_rows (session_key, chave);
CREATE TRIGGER clausula_in_rows_ended BEFORE INSERT ON kalvo.clausula_in_rows
    FOR EACH STATEMENT EXECUTE FUNCTION kalvo.drop_ended_sessions();
CREATE VIEW kalvo.clausula_in WITH (security_barrier) AS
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

-- A number as Oracle's TO_CHAR writes it under the ERP's decimal comma: no group separators, no
-- trailing zeros after the comma and no zero before it (0.50 is ",5"). A search that reads a number
-- column as text reads it through here, so "Contendo 12,5" finds 12.50 as it does on the ERP.
CREATE OR REPLACE FUNCTION kalvo.texto_numero(p_numero numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT replace(regexp_replace(CAST(trim_scale(p_numero) AS text), '^(-?)0[.]', '\1.'), '.', ',')
$$;
CREATE OR REPLACE FUNCTION kalvo.texto_numero(p_numero double precision) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT kalvo.texto_numero(CAST(p_numero AS numeric)) -- oracle-ok: a number already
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
