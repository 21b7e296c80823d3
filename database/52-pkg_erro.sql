-- The ERP's error messages: pkg_erro.mensagem_erro turns a technical error text into the text
-- the user reads. Here a table of patterns stands in for the ERP's catalogue: the first pattern
-- (in order of ordem) that the text matches with LIKE gives the message; a text that matches
-- none is shown as it came.
CREATE TABLE IF NOT EXISTS kalvo.mensagem_erro (
    ordem integer PRIMARY KEY,
    padrao varchar(4000) NOT NULL,
    mensagem varchar(4000) NOT NULL
);

CREATE SCHEMA IF NOT EXISTS pkg_erro;

CREATE OR REPLACE FUNCTION pkg_erro.mensagem_erro(p_erro text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT m.mensagem FROM kalvo.mensagem_erro m
                      WHERE p_erro LIKE m.padrao ORDER BY m.ordem LIMIT 1), p_erro)
$$;
