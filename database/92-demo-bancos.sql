-- Demo banks of the registry: accounts, cheque positions, bar-code types and the typed-line
-- layout of Bradesco (the bar-code layout of these banks comes with the DDA demo data).

INSERT INTO kalvo_fin.banco (codigo_banco, nome, home_page, quantidade_linhas, largura,
    impressao_oitavos, quantidade_cheques, linha_valor, coluna_valor, linha_extenso1,
    coluna_extenso1, linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal, linha_data,
    coluna_data, linha_ano, coluna_ano, procedure_imprime_boleto) VALUES
    (1, 'BANCO DO BRASIL', 'www.bb.com.br', 22, 80, 0, 1, 2, 60, 5, 14, 7, 2, 9, 6, 11, 36, 11, 62, 'kalvo_fin.imprime_boleto_bb'),
    (33, 'SANTANDER', 'www.santander.com.br', 22, 80, 0, 1, 2, 58, 5, 15, 7, 2, 9, 6, 11, 34, 11, 60, NULL),
    (237, 'BRADESCO', 'www.bradesco.com.br', 24, 82, 0, 1, 3, 61, 6, 14, 8, 2, 10, 6, 12, 36, 12, 63, 'kalvo_fin.imprime_boleto_bradesco'),
    (341, 'ITAU UNIBANCO', 'www.itau.com.br', 22, 80, 0, 1, 2, 60, 5, 14, 7, 2, 9, 6, 11, 36, 11, 62, NULL)
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO kalvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
    (1, 237, '1234', 'BRADESCO CENTRO'), (2, 1, '0456', 'BB PRAÇA'), (3, 341, '0789', 'ITAU AVENIDA')
ON CONFLICT (sequencial_agencia) DO NOTHING;
INSERT INTO kalvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome) VALUES
    (11, 1, '12345-6', 'BRADESCO MOVIMENTO'), (12, 1, '98765-4', 'BRADESCO COBRANÇA'),
    (21, 2, '5544-3', 'BB MOVIMENTO'), (31, 3, '12345-6', 'ITAU MOVIMENTO')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
UPDATE kalvo_fin.banco SET sequencial_conta_corrente = 11 WHERE codigo_banco = 237 AND sequencial_conta_corrente IS NULL;
UPDATE kalvo_fin.banco SET sequencial_conta_corrente = 21 WHERE codigo_banco = 1 AND sequencial_conta_corrente IS NULL;

INSERT INTO kalvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
    (9, 1, 'BOLETO BB', 1), (5, 33, 'BOLETO SANTANDER', 1), (3, 237, 'BOLETO BRADESCO', 1),
    (4, 237, 'BOLETO BRADESCO CONVÊNIO', 0), (7, 341, 'BOLETO ITAU', 1)
ON CONFLICT (id_tipo_codbar) DO NOTHING;

-- Bradesco's typed line: the free field in three places, then factor and value.
INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, nome_campo, posicao, tamanho, descricao)
SELECT 237, 3, 1, c.ordem, c.nome, c.posicao, c.tamanho, c.descricao
  FROM (VALUES (2, 'CAMPO_LIVRE', 5, 5, 'CAMPO LIVRE (1ª PARTE)'),
               (3, 'CAMPO_LIVRE', 11, 10, 'CAMPO LIVRE (2ª PARTE)'),
               (4, 'CAMPO_LIVRE', 22, 10, 'CAMPO LIVRE (3ª PARTE)'),
               (5, 'FATOR_VENCIMENTO', 34, 4, 'FATOR DE VENCIMENTO')) c(ordem, nome, posicao, tamanho, descricao)
 WHERE NOT EXISTS (SELECT 1 FROM kalvo_fin.config_boleto
                    WHERE codigo_banco = 237 AND tipo = 1 AND nome_campo = 'CAMPO_LIVRE');
