-- Package KALVO.PKG_KALVO: the session's working company and the rights flags of the program
-- being run. Package state lives in session settings.
CREATE SCHEMA IF NOT EXISTS pkg_kalvo;

CREATE OR REPLACE PROCEDURE pkg_kalvo.set_empresa(p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('pkg_kalvo.empresa', CAST(p_empresa AS text), false);
END $$;

-- NULL until a company is set. The settings hold numbers in machine form (set_config of a
-- numeric), so reading them back needs no decimal-comma care.
CREATE OR REPLACE FUNCTION pkg_kalvo.get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CAST(NULLIF(current_setting('pkg_kalvo.empresa', true), '') AS numeric) $$; -- oracle-ok: machine form

-- Rights flags (1 = forbidden), NULL when the host set none.
CREATE OR REPLACE FUNCTION pkg_kalvo.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CAST(NULLIF(current_setting('pkg_kalvo.no_insert', true), '') AS numeric) $$; -- oracle-ok: machine form

CREATE OR REPLACE FUNCTION pkg_kalvo.get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CAST(NULLIF(current_setting('pkg_kalvo.no_update', true), '') AS numeric) $$; -- oracle-ok: machine form

CREATE OR REPLACE FUNCTION pkg_kalvo.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CAST(NULLIF(current_setting('pkg_kalvo.no_delete', true), '') AS numeric) $$; -- oracle-ok: machine form
