-- Package kalvo_fin.pkg_ocorrencia_pagar, the part the occurrence tab calls.
CREATE SCHEMA IF NOT EXISTS pkg_ocorrencia_pagar;

-- 1 when the user may record (and delete) occurrences of the type, 0 when not. User names are
-- stored as the title windows store them; their case does not count.
CREATE OR REPLACE FUNCTION pkg_ocorrencia_pagar.permissao_usuario(
    p_id_ocorrencia_pagar numeric, p_usuario varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT min(u.permissao)
                       FROM kalvo_fin.ocorrencia_pagar_usuario u
                      WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar
                        AND upper(u.usuario) = upper(trim(p_usuario))), 1)
$$;
