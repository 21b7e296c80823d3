-- The ERP's error messages: pkg_erro.mensagem_erro turns a technical error text into the text
-- the user reads. A table of patterns stands in for the ERP's catalogue: the first pattern (in
-- order of ordem) that the text matches with LIKE gives the message. The database's common
-- errors then get a Portuguese text of their own, naming the object involved; any other text
-- is shown as it came (the technical text always stays available to copy).
CREATE TABLE IF NOT EXISTS kalvo.mensagem_erro (
    ordem integer PRIMARY KEY,
    padrao varchar(4000) NOT NULL,
    mensagem varchar(4000) NOT NULL
);

CREATE SCHEMA IF NOT EXISTS pkg_erro;

CREATE OR REPLACE FUNCTION pkg_erro.mensagem_erro(p_erro text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_mensagem text;
    v text[];
BEGIN
    SELECT m.mensagem INTO v_mensagem
      FROM kalvo.mensagem_erro m
     WHERE p_erro LIKE m.padrao
     ORDER BY m.ordem
     LIMIT 1;
    IF v_mensagem IS NOT NULL THEN
        RETURN v_mensagem;
    END IF;

    v := regexp_match(p_erro, 'permission denied for (table|sequence|function|procedure|schema|view|relation|large object|database) "?([^"]+?)"?$');
    IF v IS NOT NULL THEN
        RETURN format('Acesso negado: o usuário não tem permissão sobre %s "%s". Procure o administrador do sistema.',
                      CASE v[1] WHEN 'table' THEN 'a tabela' WHEN 'relation' THEN 'a tabela'
                                WHEN 'view' THEN 'a visão' WHEN 'sequence' THEN 'a sequência'
                                WHEN 'function' THEN 'a função' WHEN 'procedure' THEN 'o procedimento'
                                WHEN 'schema' THEN 'o esquema' WHEN 'large object' THEN 'o objeto'
                                ELSE 'o banco de dados' END,
                      v[2]);
    END IF;

    v := regexp_match(p_erro, 'duplicate key value violates unique constraint "([^"]+)"');
    -- The keys that hold two users apart: the second user did nothing wrong, another was just
    -- faster, and is told so in words of the task.
    IF v[1] = 'importacao_dda_item_titulo' THEN
        RETURN 'Este título já foi vinculado a outro documento DDA por outro usuário neste momento. '
               'Nada foi gravado: localize os documentos novamente e repita a operação.';
    ELSIF v[1] = 'importacao_dda_arquivo' THEN
        RETURN 'Este arquivo DDA foi importado por outro usuário neste momento. '
               'Nada foi gravado: repita a importação.';
    END IF;
    IF v IS NOT NULL THEN
        RETURN format('Registro já cadastrado: já existe um registro com estes dados (restrição "%s").', v[1]);
    END IF;

    v := regexp_match(p_erro, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
    IF v IS NOT NULL THEN
        RETURN format('O registro de "%s" não pode ser alterado nem excluído porque é usado em "%s" (restrição "%s").',
                      v[1], v[3], v[2]);
    END IF;

    v := regexp_match(p_erro, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
    IF v IS NOT NULL THEN
        RETURN format('O registro de "%s" faz referência a um cadastro que não existe (restrição "%s").', v[1], v[2]);
    END IF;

    v := regexp_match(p_erro, 'null value in column "([^"]+)" of relation "([^"]+)" violates not-null constraint');
    IF v IS NOT NULL THEN
        RETURN format('O campo "%s" de "%s" é obrigatório e não foi informado.', v[1], v[2]);
    END IF;

    v := regexp_match(p_erro, 'new row for relation "([^"]+)" violates check constraint "([^"]+)"');
    IF v IS NOT NULL THEN
        RETURN format('Valor não permitido em "%s": a regra "%s" não foi atendida.', v[1], v[2]);
    END IF;

    v := regexp_match(p_erro, 'value too long for type [a-z ]+\((\d+)\)');
    IF v IS NOT NULL THEN
        RETURN format('Valor maior que o tamanho permitido: o campo aceita até %s caracteres.', v[1]);
    END IF;

    RETURN p_erro;
END $$;
