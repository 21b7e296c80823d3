-- The stand-in ERP database: extensions, schemas and the settings every connection relies on.
CREATE EXTENSION IF NOT EXISTS orafce;

CREATE SCHEMA IF NOT EXISTS kalvo;
CREATE SCHEMA IF NOT EXISTS kalvo_fin;
CREATE SCHEMA IF NOT EXISTS kalvo_mat;
CREATE SCHEMA IF NOT EXISTS kalvo_fis;
CREATE SCHEMA IF NOT EXISTS kalvo_rh;
CREATE SCHEMA IF NOT EXISTS kalvo_pcp;
CREATE SCHEMA IF NOT EXISTS kalvo_ven;
CREATE SCHEMA IF NOT EXISTS kalvo_ger;
CREATE SCHEMA IF NOT EXISTS kalvo_acad;
CREATE SCHEMA IF NOT EXISTS kalvo_pec;

-- Database-level settings are not copied when a database is cloned from a template, so they
-- live in one procedure that every freshly built or cloned database calls once.
CREATE OR REPLACE PROCEDURE public.kv_apply_database_settings()
LANGUAGE plpgsql AS $$
DECLARE
    db text := current_database();
BEGIN
    EXECUTE format('ALTER DATABASE %I SET search_path = "$user", public, oracle, pg_catalog', db);
    EXECUTE format('ALTER DATABASE %I SET DateStyle = %L', db, 'ISO, DMY');
    EXECUTE format('ALTER DATABASE %I SET TimeZone = %L', db, 'America/Sao_Paulo');
    EXECUTE format('ALTER DATABASE %I SET orafce.timezone = %L', db, 'America/Sao_Paulo');
    EXECUTE format('ALTER DATABASE %I SET lc_messages = %L', db, 'C');
END $$;

-- Objects created in this build must already see the same settings.
SET search_path = "$user", public, oracle, pg_catalog;
SET DateStyle = 'ISO, DMY';
SET TimeZone = 'America/Sao_Paulo';
-- oracle.sysdate() reads its own zone setting, not TimeZone: rows the build stamps with it (the
-- demo's imports, every DEFAULT oracle.sysdate()) must carry the ERP's hour, not the server's.
SET orafce.timezone = 'America/Sao_Paulo';
