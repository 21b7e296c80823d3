-- A company-sized database for the benchmarks, written set-wise as the owner on a database
-- cloned from the template (no demo rows). Sizes follow the number of payable titles, the
-- setting bench.titulos (200,000 unless set), and the number of DDA documents in the listing's
-- period, bench.documentos (100,000 unless set):
--   suppliers N/4, titles N, payments N, allocation lines 2N, modality lines N/2, attachments
--   N/5, occurrences N/2, approvals N/2, entry invoices N/4, invoice payments N/10, advances and
--   cattle settlements N/10, cancellations, conversions and reversals N/20; DDA documents: the
--   period's (today and yesterday) and as many again in five years of daily files before it.
-- Every key is a plain function of the row number, so two runs build the same rows (dates move
-- with the day). Sequences are moved past the rows, so the module's own inserts never collide.

SELECT set_config('bench.titulos', coalesce(nullif(current_setting('bench.titulos', true), ''), '200000'), false);
SELECT set_config('bench.documentos', coalesce(nullif(current_setting('bench.documentos', true), ''), '100000'), false);

DROP TABLE IF EXISTS pg_temp.tamanho;
CREATE TEMPORARY TABLE tamanho AS
SELECT CAST(current_setting('bench.titulos') AS integer) n,
       CAST(current_setting('bench.titulos') AS integer) / 4 fornecedores,
       CAST(current_setting('bench.documentos') AS integer) documentos;

-- Configuration: one row each, as an installation has.
TRUNCATE kalvo.config_kalvo, kalvo_fis.empresa, kalvo_fin.indice, kalvo_fin.cotacao_indice,
         kalvo_fin.especie_titulo, kalvo_fin.especie_titulo_usuario, kalvo_rh.funcionario,
         kalvo_fin.banco, kalvo_fin.tipo_baixa, kalvo_fin.ocorrencia_pagar, kalvo_fin.parametros,
         kalvo_fin.parametro_eletronico_dda, kalvo_fin.parametro_dda_usuario,
         kalvo_ger.empenho, kalvo_ger.objeto_custo, kalvo_fin.agencia, kalvo_fin.conta_corrente,
         kalvo_mat.fornecedor, kalvo_ven.entidade, kalvo_fin.conta_corrente_entidade,
         kalvo_mat.nota_entrada, kalvo_mat.vencimentos_nota, kalvo_fin.titulo_pagar,
         kalvo_fin.pagamento_titulo, kalvo_fin.movimento_bancario, kalvo_fin.pagamento_fatura,
         kalvo_fin.custo_titulo_pagar, kalvo_fin.titulo_pagar_modalidade,
         kalvo_fin.pagamento_eletronico, kalvo_fin.item_pagamento_eletronico,
         kalvo_fin.titulo_pagar_anexos, kalvo_fin.historico_ocorrencia,
         kalvo_fin.titulo_pagar_aprovacao, kalvo_fin.historico_cancelamento_pagfor,
         kalvo_fin.historico_cancelamento_liquida, kalvo_fin.conversao_titulo_pagar,
         kalvo_fin.item_conversao_pagar, kalvo_fin.estorno_pagamento,
         kalvo_fin.estorno_pagamento_titulo, kalvo_fin.titulo_receber,
         kalvo_fin.adiantamento_fornecedor, kalvo_fin.adiantamento_resarcimento,
         kalvo_fin.pagamento_tit_com_adiantamento, kalvo_ven.adiantamento_viagem,
         kalvo_pec.acerto, kalvo_pec.acerto_forma_pagamento, kalvo_pec.acerto_nota_fiscal,
         kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item;

INSERT INTO kalvo.config_kalvo (id_config, aprovacao_pagamento, moeda_nacional, moeda_estrangeira1,
    plano_contas_unificado, utiliza_academico, utiliza_replicacao_dados)
VALUES (1, 0, 1, 2, 0, 0, 0);
INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, cgc, codigo_indice) VALUES
    (1, 'EMPRESA MATRIZ', '11222333000181', 1), (2, 'EMPRESA FILIAL', '11222333000262', 1);
INSERT INTO kalvo_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES
    (1, 'REAL', '#,##0.00', 'R$'), (2, 'DÓLAR AMERICANO', '#,##0.00', 'US$');
INSERT INTO kalvo_fin.cotacao_indice (codigo_indice, data, valor)
SELECT 2, current_date - d, 5 + d / 1000.0 FROM generate_series(0, 400) d;
INSERT INTO kalvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (1, 'DUP', 'DUPLICATA'), (2, 'NF', 'NOTA FISCAL'), (3, 'TIT', 'TÍTULO'), (4, 'BOL', 'BOLETO');
-- Every login may use every species and see every title, as the demo's users do.
INSERT INTO kalvo_fin.especie_titulo_usuario (id_especie_titulo, usuario)
SELECT e.sequencial_especie_titulo, upper(r.rolname)
  FROM kalvo_fin.especie_titulo e CROSS JOIN pg_roles r WHERE r.rolcanlogin;
INSERT INTO kalvo_rh.funcionario (codigo_funcionario, username, nome, visualizar_titulo_pagar)
SELECT 1000 + row_number() OVER (ORDER BY r.rolname), upper(r.rolname), r.rolname, 1
  FROM pg_roles r WHERE r.rolcanlogin;
INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES
    (1, 'BANCO DO BRASIL'), (33, 'SANTANDER'), (237, 'BRADESCO'), (341, 'ITAÚ');
INSERT INTO kalvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
    (1, 'PAGAMENTO', 1, 'P'), (2, 'COMPENSAÇÃO', 1, 'C');
INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento) VALUES
    (1, 'OBSERVAÇÃO', 1, 'U'), (11, 'DESCONTO DDA', 1, 'U'), (12, 'ACRÉSCIMO DDA', 1, 'U');
INSERT INTO kalvo_fin.parametros (codigo_empresa, altera_titulo_pagar, qtde_aprovacao_financeira,
    dias_minimo_vencimento) VALUES (1, 0, 2, 0), (2, 0, 1, 0);
INSERT INTO kalvo_fin.parametro_eletronico_dda (id_parametro_eletronico_dda, utiliza_dda, tipo_banco,
    layout, utiliza_similaridade, margem_valor, ocorrencia_desconto, ocorrencia_acrescimo)
VALUES (1, 1, 'BR', 'CNAB500', 0, 5, 11, 12);
INSERT INTO kalvo_ger.empenho (codigo_empenho, descricao)
SELECT e, 'EMPENHO ' || e FROM generate_series(1, 40) e;
INSERT INTO kalvo_ger.objeto_custo (codigo_objeto_custo, descricao)
SELECT o, 'CENTRO ' || o FROM generate_series(1, 40) o;
INSERT INTO kalvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome)
VALUES (1, 237, '1234', 'CENTRO');
INSERT INTO kalvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta)
VALUES (1, 1, '55555-5');

-- Suppliers: supplier i has the CNPJ root i, an entity and a payee account of its own.
INSERT INTO kalvo_ven.entidade (id_entidade, nome, ativa)
SELECT i, 'ENTIDADE ' || i, 1 FROM tamanho, generate_series(1, fornecedores) i;
INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc,
    situacao, id_entidade, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,
    digito_conta_corrente)
SELECT i, 'FORNECEDOR ' || i, 'FANTASIA ' || i, 'J', lpad(CAST(i AS text), 8, '0') || '000100', 'A', i,
       237, CAST(1000 + i % 9000 AS text), '1', CAST(10000 + i AS text), '0'
  FROM tamanho, generate_series(1, fornecedores) i;
INSERT INTO kalvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,
    id_entidade_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta,
    tipo_pessoa_favorecido, cgc_favorecido, ativa)
SELECT i, i, i, 237, CAST(1000 + i % 9000 AS text), '1', CAST(10000 + i AS text), '0', 'J',
       lpad(CAST(i AS text), 8, '0') || '000100', 1
  FROM tamanho, generate_series(1, fornecedores) i;

-- Entry invoices: one behind every fourth title.
INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, valor_total,
    origem, data_entrada, data_emissao)
SELECT k, 100000 + k, 'NF', '1', 100 + k % 1000, 'N', current_date - k % 400, current_date - k % 400 - 1
  FROM tamanho, generate_series(1, n / 4) k;

-- Titles: supplier (i - 1) mod suppliers + 1; every third settled on its due date; every fourth
-- an invoice title (origin M) of invoice i / 4; one in ten of the branch.
INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    codigo_fornecedor, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento,
    data_vencimento_original, valor, valor_pago, data_baixa, codigo_tipo_baixa, sequencial_nota_entrada,
    sequencial_especie_titulo, codigo_indice, origem, usuario_criacao, data_criacao, situacao_aprovacao,
    tipo_desconto, modalidade_pagamento, valor_fechamento_cambio, codigo_banco, id_conta_corrente_entidade,
    codigo_favorecido)
SELECT i, e, e, f, 'NF-' || i, lpad(CAST(i AS text), 11, '0'), emissao, emissao + 30, emissao + 30,
       valor, CASE WHEN i % 3 = 0 THEN valor END, CASE WHEN i % 3 = 0 THEN emissao + 30 END,
       CASE WHEN i % 3 = 0 THEN 1 END, CASE WHEN i % 4 = 0 THEN i / 4 END, 1 + i % 4, 1,
       CASE WHEN i % 4 = 0 THEN 'M' ELSE 'D' END, 'DEMO', emissao,
       CASE i % 5 WHEN 0 THEN 'A' WHEN 1 THEN 'V' ELSE 'N' END, 'P', '00', 0, 237,
       CASE WHEN i % 7 = 0 THEN f END, CASE WHEN i % 7 = 0 THEN f END
  FROM (SELECT i, CASE WHEN i % 10 = 9 THEN 2 ELSE 1 END e, (i - 1) % fornecedores + 1 f,
               current_date - i % 400 emissao, 100 + i % 1000 + (i % 100) / 100.0 valor
          FROM tamanho, generate_series(1, n) i) x;
INSERT INTO kalvo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada,
    sequencial_titulo_pagar, valor, data_vencimento)
SELECT i / 4, i / 4, i, 100 + i % 1000, current_date - i % 400 + 30
  FROM tamanho, generate_series(4, n, 4) i;

-- Payments: N of them, through a bank movement each; a settled title's pays it whole, the others
-- pay open titles in part (two for every third open title).
INSERT INTO kalvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
    especie, documento, data, valor, situacao)
SELECT j, 1, 'TED', 'DOC-' || j, current_date - j % 300, 10 + j % 50, 'N'
  FROM tamanho, generate_series(1, n) j;
INSERT INTO kalvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    sequencial_movimento_bancario, id_titulo_pagar_modalidade, codigo_tipo_baixa, data_pagamento,
    valor_liquido, valor_bruto, moeda_pagamento, usuario, data_criacao)
SELECT j, t, j, CASE WHEN t % 2 = 1 THEN (t + 1) / 2 END, 1, current_date - j % 300, v, v, 1, 'DEMO',
       current_date - j % 300
  FROM (SELECT j, CASE WHEN j <= n / 3 THEN j * 3 ELSE (j - n / 3) * 3 / 2 % n + 1 END t,
               CASE WHEN j <= n / 3 THEN 100 + j * 3 % 1000 + (j * 3 % 100) / 100.0 ELSE 10 + j % 50 END v
          FROM tamanho, generate_series(1, n) j) x;
INSERT INTO kalvo_fin.pagamento_fatura (sequencial_pagamento_fatura, sequencial_titulo_pagar,
    codigo_tipo_baixa, data_pagamento, valor_liquido, valor_bruto, data_criacao, codigo_especie,
    numero_titulo, usuario)
SELECT k, k * 10 - 9, 2, current_date - k % 200, 5, 5, current_date - k % 200, 'DUP', 'FAT-' || k, 'DEMO'
  FROM tamanho, generate_series(1, n / 10) k;

-- Allocation: two lines a title.
INSERT INTO kalvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
    codigo_objeto_custo, valor, origem)
SELECT k, (k + 1) / 2, 1 + k % 40, 1 + k % 40, 50, 'M'
  FROM tamanho, generate_series(1, 2 * n) k;

-- Modality lines: one for every odd title; the first quarter of them went out in an electronic
-- payment (ten lines to a payment).
INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
    modalidade_pagamento, descricao_modalidade, valor, codigo_banco_modalidade, codigo_banco,
    codigo_indice, moeda, codigo_empresa_local, codigo_banco_fornecedor, codigo_agencia_fornecedor,
    conta_corrente_fornecedor, tipo_conta)
SELECT m, 2 * m - 1, '31', 'TÍTULOS TERCEIROS', 100 + (2 * m - 1) % 1000, 237, 237, 1, 'R$', 1, 237,
       '1234', CAST(10000 + m AS text), '01'
  FROM tamanho, generate_series(1, n / 2) m;
INSERT INTO kalvo_fin.pagamento_eletronico (sequencial_pagamento, data, data_pagamento, numero_pagamento)
SELECT p, current_date - p % 300, current_date - p % 300, 'PG-' || p
  FROM tamanho, generate_series(1, n / 40) p;
INSERT INTO kalvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, id_titulo_pagar_modalidade,
    sequencial_pagamento, retorno)
SELECT m, m, (m + 9) / 10, CASE WHEN m % 3 = 0 THEN 'R' ELSE 'O' END
  FROM tamanho, generate_series(1, n / 4) m;

-- Attachments, occurrences and approvals.
INSERT INTO kalvo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao,
    nome_arquivo, arquivo)
SELECT a, (a - 1) * 5 % n + 1, 'ANEXO ' || a, 'anexo' || a || '.pdf', decode(repeat('25', 64), 'hex')
  FROM tamanho, generate_series(1, n / 5) a;
INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,
    sequencial_titulo_pagar, data, usuario, complemento, observacao, data_criacao, origem)
SELECT o, 1, (o - 1) * 2 % n + 1, current_date - o % 300, 'DEMO', 'COMPLEMENTO ' || o, 'OBSERVAÇÃO',
       current_date - o % 300, 'M'
  FROM tamanho, generate_series(1, n / 2) o;
INSERT INTO kalvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo,
    usuario, data)
SELECT a, CASE WHEN a % 2 = 0 THEN a / 2 * 5 - 5 ELSE (a + 1) / 2 * 5 - 4 END,
       CASE WHEN a % 2 = 0 THEN 'A' ELSE 'V' END, 'GERENTE', current_date - a % 300
  FROM tamanho, generate_series(1, n / 2) a
 WHERE CASE WHEN a % 2 = 0 THEN a / 2 * 5 - 5 ELSE (a + 1) / 2 * 5 - 4 END BETWEEN 1 AND n;

-- Cancellations, conversions, reversals and receivables: one in twenty titles.
INSERT INTO kalvo_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor,
    sequencial_titulo_pagar, sequencial_pagamento, id_titulo_pagar_modalidade, retorno, data_baixa,
    usuario, data)
SELECT c, c * 20 - 19, 1 + c % (n / 40), (c * 20 - 18) / 2, 'R', current_date - c % 300, 'DEMO',
       current_date - c % 300
  FROM tamanho, generate_series(1, n / 20) c;
INSERT INTO kalvo_fin.historico_cancelamento_liquida (id_historico_cancelamento_liquida, tipo,
    id_documento, usuario, data_baixa, valor, data_criacao)
SELECT c, CASE WHEN c % 2 = 0 THEN 'P' ELSE 'R' END, c * 20 - 17, 'DEMO', current_date - c % 300, 10,
       current_date - c % 300
  FROM tamanho, generate_series(1, n / 20) c;
INSERT INTO kalvo_fin.conversao_titulo_pagar (sequencial_conversao, data, codigo_empresa)
SELECT c, current_date - c % 300, 1 FROM tamanho, generate_series(1, n / 20) c;
INSERT INTO kalvo_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao,
    sequencial_titulo_origem, sequencial_titulo_destino, valor)
SELECT c, c, c * 20 - 16, c * 20 - 15, 10 FROM tamanho, generate_series(1, n / 20) c;
INSERT INTO kalvo_fin.estorno_pagamento (id_estorno_pagamento, data_estorno, sequencial_movimento_gerado)
SELECT e, current_date - e % 300, e FROM tamanho, generate_series(1, n / 20) e;
INSERT INTO kalvo_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento,
    sequencial_titulo_pagar, sequencial_movimento_bancario, codigo_tipo_baixa, data_pagamento,
    valor_liquido, moeda_pagamento, valor_bruto, usuario, data_criacao)
SELECT e, e, e * 20 - 14, e, 1, current_date - e % 300, 10, 1, 10, 'DEMO', current_date - e % 300
  FROM tamanho, generate_series(1, n / 20) e;
INSERT INTO kalvo_fin.titulo_receber (sequencial_titulo_receber, valor, valor_recebido, data_baixa)
SELECT r, 100, r % 100, NULL FROM tamanho, generate_series(1, n / 10) r;

-- Supplier advances (one in ten titles is one, another one in ten was paid with one) and cattle
-- settlements paid through titles.
INSERT INTO kalvo_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar,
    valor_adiantamento)
SELECT a, a * 10 - 8, 100 FROM tamanho, generate_series(1, n / 10) a;
INSERT INTO kalvo_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor,
    sequencial_titulo_receber)
SELECT a, a, a FROM tamanho, generate_series(1, n / 10) a;
INSERT INTO kalvo_ven.adiantamento_viagem (id_adiantamento_viagem, id_adiantamento_fornecedor)
SELECT a, a FROM tamanho, generate_series(1, n / 10) a;
INSERT INTO kalvo_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento,
    sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor_pago)
SELECT a, a * 10 - 7, a * 10 - 8, 10 FROM tamanho, generate_series(1, n / 10) a;
INSERT INTO kalvo_pec.acerto (id_acerto, valor_adiantamento, ordem_compra_gado, data_acerto)
SELECT a, 1000, 'OCG-' || a, current_date - a % 300 FROM tamanho, generate_series(1, n / 20) a;
INSERT INTO kalvo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_titulo_pagar)
SELECT a, (a + 1) / 2, a * 10 - 6 FROM tamanho, generate_series(1, n / 10) a;
INSERT INTO kalvo_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada)
SELECT a, a, a FROM tamanho, generate_series(1, n / 20) a;

-- DDA files: the period's (half today, half yesterday, 1,000 documents to a file), and five
-- years of daily files of both banks before them, as many documents again spread over
-- Bradesco's. Document k has the supplier and the value of title k and, for four in five,
-- points at it (a title is linked by one document at most).
INSERT INTO kalvo_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, codigo_comunicacao,
    numero_retorno_banco, data_importacao, data_arquivo)
SELECT a, 1, CASE WHEN a <= p OR (a - p - 1) % 2 = 0 THEN 237 ELSE 33 END, '12345', a, dia, dia
  FROM (SELECT a, p, CASE WHEN a <= p THEN current_date - a % 2 ELSE current_date - 2 - (a - p - 1) / 2 END dia
          FROM (SELECT greatest(documentos / 1000, 1) p FROM tamanho) t, generate_series(1, p + 3650) a) x;
INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, sequencial_titulo_pagar,
    tipo_inscricao_fornecedor, codigo_fornecedor, cnpj_fornecedor, nome_fornecedor, codigo_banco_fornecedor,
    agencia_fornecedor, digito_agencia_fornecedor, numero_conta_fornecedor, digito_conta_fornecedor,
    numero_pagamento, carteira, nosso_numero, seu_numero, data_vencimento, data_emissao_doc, valor_doc,
    valor_pagamento, valor_desconto, valor_acrescimo, modalidade_pagamento, data_efetivacao_pag, moeda,
    situacao_agendamento, codigo_barra_boleto, atualizado)
SELECT k, CASE WHEN k <= documentos THEN (k - 1) / 1000 + 1 ELSE p + 1 + (k - documentos - 1) % 1825 * 2 END,
       CASE WHEN k % 5 <> 0 AND t <= n THEN t END, 2, f,
       lpad(CAST(f AS text), 8, '0') || '000100', 'FORNECEDOR ' || f, 237, '1234', CASE WHEN k % 2 = 0 THEN '5' END,
       10000 + k, CASE WHEN k % 3 = 0 THEN '7' END, 'PG' || k, '09', lpad(CAST(k AS text), 11, '0'),
       'SN' || k, current_date + k % 30, current_date - k % 30, valor, valor, 0, 0,
       CASE k % 4 WHEN 0 THEN '30' WHEN 1 THEN '31' WHEN 2 THEN '01' ELSE '08' END, NULL, '09',
       'AG', '2379' || lpad(CAST(k AS text), 40, '0'), CASE WHEN k % 7 = 0 THEN '1' ELSE '0' END
  FROM (SELECT k, k t, (k - 1) % fornecedores + 1 f, 100 + k % 1000 + (k % 100) / 100.0 valor,
               n, fornecedores, documentos, greatest(documentos / 1000, 1) p
          FROM tamanho, generate_series(1, 2 * documentos) k) x;

-- The sequences past every row above.
SELECT setval('kalvo_fin.sq_titulo_pagar', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_pagamento_titulo', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_movimento_bancario', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_custo_titulo_pagar', 2 * (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_titulo_pagar_modalidade', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_item_pagamento_eletronico', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_pagamento_eletronico', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_titulo_pagar_anexos', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_historico_ocorrencia', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_titulo_pagar_aprovacao', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_historico_cancelamento_pagfor', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_historico_cancelamento_liquida', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_item_conversao_pagar', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_estorno_pagamento', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_estorno_pagamento_titulo', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_pagamento_fatura', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_pagamento_tit_com_adiantamento', (SELECT n FROM tamanho) + 1000),
       setval('kalvo_fin.sq_importacao_dda', (SELECT documentos FROM tamanho) / 1000 + 5000),
       setval('kalvo_fin.sq_importacao_dda_item', 2 * (SELECT documentos FROM tamanho) + 1000);

DROP TABLE pg_temp.tamanho;
ANALYZE;
