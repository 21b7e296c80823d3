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

-- The DDA import streams a file's text through a large object that the role creates and owns
-- (lo_create, lo_put, lo_get, lo_unlink); those routines are the server's and open to every
-- role, so the ownership alone is the right it needs. Server-side lo_import/lo_export are
-- never used: they read and write the server's own files.
