-- Demo data of the payable-title list: the national currency and the dollar, the species every
-- demo login may use, the demo logins' right to see every title, and titles in every state:
-- open and due, open and overdue, settled through a bank payment, approved and seen, awaiting an
-- electronic-payment return, and one of an entry invoice behind a sales order.

UPDATE kalvo.config_kalvo SET moeda_nacional = 1, moeda_estrangeira1 = 2, recibo_titulo_pagar = 1
 WHERE moeda_nacional IS NULL;

INSERT INTO kalvo_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES
    (1, 'REAL', '#,##0.00', 'R$'),
    (2, 'DÓLAR AMERICANO', '#,##0.00', 'US$')
ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO kalvo_fin.cotacao_indice (codigo_indice, data, valor)
VALUES (2, current_date - 1, 5.4321) ON CONFLICT DO NOTHING;
UPDATE kalvo_fis.empresa SET codigo_indice = 1 WHERE codigo_indice IS NULL;

INSERT INTO kalvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (1, 'DUP', 'DUPLICATA'), (2, 'NF', 'NOTA FISCAL'), (3, 'TIT', 'TÍTULO'), (4, 'BOL', 'BOLETO')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO kalvo_fin.especie_titulo_usuario (id_especie_titulo, usuario)
SELECT e.sequencial_especie_titulo, upper(r.rolname)
  FROM kalvo_fin.especie_titulo e CROSS JOIN pg_roles r
 WHERE r.rolcanlogin
ON CONFLICT DO NOTHING;
INSERT INTO kalvo_rh.funcionario (codigo_funcionario, username, nome, visualizar_titulo_pagar)
SELECT 1000 + row_number() OVER (ORDER BY r.rolname), upper(r.rolname), r.rolname, 1
  FROM pg_roles r
 WHERE r.rolcanlogin
   AND NOT EXISTS (SELECT 1 FROM kalvo_rh.funcionario f WHERE upper(f.username) = upper(r.rolname));

INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES
    (1, 'BANCO DO BRASIL'), (237, 'BRADESCO'), (341, 'ITAÚ'), (33, 'SANTANDER')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE kalvo_mat.fornecedor SET nome_fantasia = 'PAPELARIA CENTRAL', tipo_pessoa = 'J', situacao = 'A'
 WHERE codigo_fornecedor IN (10, 11) AND nome_fantasia IS NULL;
UPDATE kalvo_mat.fornecedor SET nome_fantasia = 'RÁPIDOS', tipo_pessoa = 'J', situacao = 'A'
 WHERE codigo_fornecedor = 20 AND nome_fantasia IS NULL;
UPDATE kalvo_mat.fornecedor SET nome_fantasia = 'ENERGIA VERDE', tipo_pessoa = 'J', situacao = 'A'
 WHERE codigo_fornecedor = 30 AND nome_fantasia IS NULL;

-- The DDA window's titles join the list with a species and a currency.
UPDATE kalvo_fin.titulo_pagar SET sequencial_especie_titulo = 2, codigo_indice = 1, origem = 'M',
       usuario_criacao = 'DEMO', tipo_desconto = 'P', modalidade_pagamento = '00'
 WHERE sequencial_especie_titulo IS NULL;

INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    codigo_fornecedor, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento,
    data_vencimento_original, valor, valor_pago, data_baixa, codigo_tipo_baixa,
    sequencial_especie_titulo, codigo_indice, origem, usuario_criacao, situacao_aprovacao,
    tipo_desconto, modalidade_pagamento, sequencial_nota_entrada) VALUES
    (1101, 1, 1, 20, 'CTE-850', '17000000850', current_date - 40, current_date - 12,
     current_date - 12, 1830.00, NULL, NULL, NULL, 1, 1, 'D', 'DEMO', 'N', 'P', '00', NULL),
    (1102, 1, 1, 30, 'FAT-0211', '11000000211', current_date - 35, current_date - 4,
     current_date - 6, 745.10, NULL, NULL, NULL, 4, 1, 'D', 'DEMO', 'V', 'P', '00', NULL),
    (1103, 1, 1, 10, 'NF-4650', '09000004650', current_date - 50, current_date - 20,
     current_date - 20, 2210.00, 2210.00, current_date - 21, 1, 2, 1, 'M', 'DEMO', 'A', 'P', '00', NULL),
    (1104, 1, 1, 11, 'NF-4655', '09000004655', current_date - 45, current_date - 2,
     current_date - 2, 388.50, 388.50, current_date - 2, 1, 2, 1, 'M', 'DEMO', 'A', 'P', '00', NULL),
    (1105, 1, 1, 20, 'CTE-870', NULL, current_date - 6, current_date + 3,
     current_date + 3, 960.00, NULL, NULL, NULL, 1, 1, 'D', 'DEMO', 'A', 'P', '31', NULL),
    (1106, 1, 1, 10, 'IMP-0042', NULL, current_date - 10, current_date + 25,
     current_date + 25, 4200.00, NULL, NULL, NULL, 3, 2, 'D', 'DEMO', 'N', 'P', '00', 503),
    (1107, 2, 2, 30, 'FAT-0330', '11000000330', current_date - 3, current_date + 15,
     current_date + 15, 1299.99, NULL, NULL, NULL, 4, 1, 'D', 'DEMO', 'N', 'P', '00', NULL)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

-- Approvals of the seen and approved titles.
INSERT INTO kalvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar,
    tipo, usuario, data) VALUES
    (1, 1102, 'V', 'GERENTE', oracle.sysdate() - 2),
    (2, 1103, 'V', 'GERENTE', oracle.sysdate() - 30),
    (3, 1103, 'A', 'DIRETOR', oracle.sysdate() - 29),
    (4, 1104, 'A', 'DIRETOR', oracle.sysdate() - 5),
    (5, 1105, 'A', 'DIRETOR', oracle.sysdate() - 1)
ON CONFLICT DO NOTHING;
SELECT setval('kalvo_fin.sq_titulo_pagar_aprovacao', 100);

-- The settled titles were paid from the company's Bradesco account.
INSERT INTO kalvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome)
VALUES (1, 237, '1234', 'CENTRO') ON CONFLICT DO NOTHING;
INSERT INTO kalvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome)
VALUES (1, 1, '98765-0', 'MOVIMENTO') ON CONFLICT DO NOTHING;
INSERT INTO kalvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
    especie, documento, data, valor, situacao) VALUES
    (1, 1, 'TED', '000451', current_date - 21, 2210.00, 'C'),
    (2, 1, 'CHQ', '000888', current_date - 2, 388.50, NULL)
ON CONFLICT DO NOTHING;
SELECT setval('kalvo_fin.sq_movimento_bancario', 100);
INSERT INTO kalvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    sequencial_movimento_bancario, codigo_tipo_baixa, data_pagamento, valor_liquido, moeda_pagamento,
    usuario) VALUES
    (1, 1103, 1, 1, current_date - 21, 2210.00, 1, 'DEMO'),
    (2, 1104, 2, 1, current_date - 2, 388.50, 1, 'DEMO')
ON CONFLICT DO NOTHING;
SELECT setval('kalvo_fin.sq_pagamento_titulo', 100);

-- The approved open title went out in an electronic payment run whose return is awaited.
INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
    modalidade_pagamento, descricao_modalidade, valor)
VALUES (2, 1105, '31', 'BOLETO OUTROS BANCOS', 960.00) ON CONFLICT DO NOTHING;
INSERT INTO kalvo_fin.pagamento_eletronico (sequencial_pagamento, data, data_pagamento)
VALUES (32, oracle.sysdate(), current_date + 3) ON CONFLICT DO NOTHING;
INSERT INTO kalvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico,
    id_titulo_pagar_modalidade, sequencial_pagamento, retorno)
VALUES (2, 2, 32, NULL) ON CONFLICT DO NOTHING;

-- The dollar title of an import invoice sold on to a customer's order.
INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, id_modelo_documento_efd, nota_entrada,
    especie, serie, valor_total)
VALUES (503, 1, 4800, 'NFE', '1', 22814.82) ON CONFLICT DO NOTHING;
INSERT INTO kalvo_ven.ordem_venda (id_ordem_venda, numero_referencia_frigorifico, numero_referencia_cliente)
VALUES (7001, 'FRG-2231', 'CLI-88') ON CONFLICT DO NOTHING;
INSERT INTO kalvo_ven.invoice (id_invoice, id_ordem_venda) VALUES (9001, 7001) ON CONFLICT DO NOTHING;
INSERT INTO kalvo_mat.nota_entrada_invoice (sequencial_nota_entrada, id_invoice)
VALUES (503, 9001) ON CONFLICT DO NOTHING;

SELECT setval('kalvo_fin.sq_titulo_pagar',
              -- oracle-ok: the demo's own sequence set-up, where a NULL is to be skipped
              CAST(greatest(2000, (SELECT max(sequencial_titulo_pagar) FROM kalvo_fin.titulo_pagar)) AS bigint));
