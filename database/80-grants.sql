-- The application role reaches every ERP schema (kalvo, kalvo_*) and every package schema
-- (pkg_*): their tables and views, their sequences (the module's own nextval and the serial
-- columns a package routine fills) and their routines. Run last so it covers every object of
-- the files before it; a schema added later is covered by its name alone.
DO $$
DECLARE
    s text;
BEGIN
    FOR s IN SELECT nspname FROM pg_namespace
              WHERE nspname = 'kalvo' OR nspname LIKE 'kalvo\_%' OR nspname LIKE 'pkg\_%'
              ORDER BY nspname LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA %I TO kalvo_user', s);
    END LOOP;
END $$;

-- The DDA import stages a file in temporary tables of its own session (the TEMPORARY right on
-- the database, which every role has unless an installation revokes it from PUBLIC) and fills
-- them and the item table with COPY ... FROM STDIN, which needs no more than INSERT on the
-- target. COPY from or to the server's own files is never used.

-- The tables behind the session-private views (10-kalvo.sql) stay closed: a session reaches
-- only its own rows, through the views.
REVOKE ALL ON kalvo.kalvo_session_rows, kalvo.clausula_in_rows,
              kalvo_fis.inconsistencia_contabilizacao_rows FROM kalvo_user;
