-- The application role reaches every ERP schema; run last so it covers every object above.
DO $$
DECLARE
    s text;
BEGIN
    FOREACH s IN ARRAY ARRAY['kalvo', 'kalvo_fin', 'kalvo_mat', 'kalvo_fis', 'kalvo_rh', 'kalvo_pcp',
                             'kalvo_ven', 'kalvo_ger', 'kalvo_acad', 'kalvo_pec'] LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT ALL ON ALL TABLES IN SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT ALL ON ALL SEQUENCES IN SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA %I TO kalvo_user', s);
    END LOOP;
    -- Package schemas (pkg_*) are created by later files.
    FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'pkg\_%' LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA %I TO kalvo_user', s);
        EXECUTE format('GRANT ALL ON ALL TABLES IN SCHEMA %I TO kalvo_user', s);
    END LOOP;
END $$;
