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

-- Undoes an import: what its flagged documents did to their titles is undone as unticking
-- undoes it (the modality line the import put on the title, unless a payment run has taken
-- it, and the value-difference occurrence), then its documents and its header go, so the file
-- can be imported again and its titles linked again. Set-wise, whatever the file's size.
CREATE OR REPLACE PROCEDURE pkg_importacao_dda_item.desfazer_importacao_dda(
    p_id_importacao_dda numeric)
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO pkg_importacao_dda_item.chamadas (rotina, id_importacao_dda)
    VALUES ('desfazer_importacao_dda', p_id_importacao_dda);
    -- A document another user is flagging or unticking right now is waited for first: what that
    -- transaction writes to the title is then seen, and undone, by the statements below.
    PERFORM 1 FROM kalvo_fin.importacao_dda_item
      WHERE id_importacao_dda = p_id_importacao_dda
        FOR UPDATE;
    DELETE FROM kalvo_fin.titulo_pagar_modalidade m
     USING kalvo_fin.importacao_dda_item i
     WHERE i.id_importacao_dda = p_id_importacao_dda
       AND i.sequencial_titulo_pagar IS NOT NULL
       AND m.sequencial_titulo_pagar = i.sequencial_titulo_pagar
       AND m.id_importacao_dda = p_id_importacao_dda
       AND NOT EXISTS (SELECT 1 FROM kalvo_fin.item_pagamento_eletronico a
                        WHERE a.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade);
    DELETE FROM kalvo_fin.historico_ocorrencia h
     USING kalvo_fin.importacao_dda_item i
     WHERE i.id_importacao_dda = p_id_importacao_dda
       AND h.id_historico_ocorrencia = i.id_historico_ocorrencia;
    DELETE FROM kalvo_fin.importacao_dda_item WHERE id_importacao_dda = p_id_importacao_dda;
    DELETE FROM kalvo_fin.importacao_dda WHERE id_importacao_dda = p_id_importacao_dda;
END $$;

-- Flagging a document prepares its title for payment, which shows in the listing as a modality
-- line of the title; the undo removes that line. Both record their calls too.
CREATE OR REPLACE PROCEDURE pkg_importacao_dda_item.atualiza_titulo_dda(
    p_sequencial_titulo_pagar numeric, p_id_importacao_dda numeric, p_codigo_banco numeric)
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO pkg_importacao_dda_item.chamadas
        (rotina, sequencial_titulo_pagar, id_importacao_dda, codigo_banco)
    VALUES ('atualiza_titulo_dda', p_sequencial_titulo_pagar, p_id_importacao_dda, p_codigo_banco);
    IF NOT EXISTS (SELECT 1 FROM kalvo_fin.titulo_pagar_modalidade
                    WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar) THEN
        INSERT INTO kalvo_fin.titulo_pagar_modalidade
            (sequencial_titulo_pagar, modalidade_pagamento, descricao_modalidade, valor,
             id_importacao_dda)
        SELECT t.sequencial_titulo_pagar, '31', 'BOLETO DDA', t.valor, p_id_importacao_dda
          FROM kalvo_fin.titulo_pagar t
         WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    END IF;
END $$;

CREATE OR REPLACE PROCEDURE pkg_importacao_dda_item.desfazer_titulo_dda(
    p_sequencial_titulo_pagar numeric)
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO pkg_importacao_dda_item.chamadas (rotina, sequencial_titulo_pagar)
    VALUES ('desfazer_titulo_dda', p_sequencial_titulo_pagar);
    -- Lines already taken by a payment run stay: the run owns them.
    DELETE FROM kalvo_fin.titulo_pagar_modalidade m
     WHERE m.sequencial_titulo_pagar = p_sequencial_titulo_pagar
       AND m.id_importacao_dda IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM kalvo_fin.item_pagamento_eletronico a
                        WHERE a.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade);
END $$;
