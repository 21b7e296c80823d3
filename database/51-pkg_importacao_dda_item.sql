-- Package kalvo_fin.pkg_importacao_dda_item: what the database does to an import and to the
-- title of a DDA document. The stand-ins record every call so tests can see them.

CREATE SCHEMA IF NOT EXISTS pkg_importacao_dda_item;

CREATE TABLE IF NOT EXISTS pkg_importacao_dda_item.chamadas (
    id bigserial PRIMARY KEY,
    rotina varchar(40) NOT NULL,
    sequencial_titulo_pagar numeric(10),
    id_importacao_dda numeric(10),
    codigo_banco numeric(5)
);

-- Undoes an import: its documents and its header go, so the file can be imported again.
CREATE OR REPLACE PROCEDURE pkg_importacao_dda_item.desfazer_importacao_dda(
    p_id_importacao_dda numeric)
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO pkg_importacao_dda_item.chamadas (rotina, id_importacao_dda)
    VALUES ('desfazer_importacao_dda', p_id_importacao_dda);
    DELETE FROM kalvo_fin.importacao_dda_item WHERE id_importacao_dda = p_id_importacao_dda;
    DELETE FROM kalvo_fin.importacao_dda WHERE id_importacao_dda = p_id_importacao_dda;
END $$;

CREATE OR REPLACE PROCEDURE pkg_importacao_dda_item.atualiza_titulo_dda(
    p_sequencial_titulo_pagar numeric, p_id_importacao_dda numeric, p_codigo_banco numeric)
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO pkg_importacao_dda_item.chamadas
        (rotina, sequencial_titulo_pagar, id_importacao_dda, codigo_banco)
    VALUES ('atualiza_titulo_dda', p_sequencial_titulo_pagar, p_id_importacao_dda, p_codigo_banco);
END $$;

CREATE OR REPLACE PROCEDURE pkg_importacao_dda_item.desfazer_titulo_dda(
    p_sequencial_titulo_pagar numeric)
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO pkg_importacao_dda_item.chamadas (rotina, sequencial_titulo_pagar)
    VALUES ('desfazer_titulo_dda', p_sequencial_titulo_pagar);
END $$;
