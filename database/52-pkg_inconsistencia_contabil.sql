-- Accounting inconsistencies found by the online accounting postings, private to each
-- connection like the other session tables.
CREATE TABLE IF NOT EXISTS kalvo_fis.inconsistencia_contabilizacao_rows (
    session_key text NOT NULL DEFAULT kalvo.session_key(),
    codigo_empresa numeric(5),
    data date,
    chave varchar(100),
    especie varchar(30),
    documento varchar(60),
    descricao_erro varchar(4000)
);
CREATE INDEX IF NOT EXISTS inconsistencia_contabilizacao_rows_key
    ON kalvo_fis.inconsistencia_contabilizacao_rows (session_key);
DROP TRIGGER IF EXISTS inconsistencia_contabilizacao_rows_ended ON kalvo_fis.inconsistencia_contabilizacao_rows;
CREATE TRIGGER inconsistencia_contabilizacao_rows_ended
    BEFORE INSERT ON kalvo_fis.inconsistencia_contabilizacao_rows
    FOR EACH STATEMENT EXECUTE FUNCTION kalvo.drop_ended_sessions();
CREATE OR REPLACE VIEW kalvo_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
  FROM kalvo_fis.inconsistencia_contabilizacao_rows
 WHERE session_key = kalvo.session_key();

CREATE SCHEMA IF NOT EXISTS pkg_inconsistencia_contabil;

-- The postings write their inconsistencies as they run; recording them is already done here.
-- The module calls this before listing them.
CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.grava_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('pkg_inconsistencia_contabil.gravada', 'S', false);
END $$;

-- Resets the package's state of the session; the module deletes the rows itself.
CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.zera_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('pkg_inconsistencia_contabil.gravada', 'N', false);
END $$;
