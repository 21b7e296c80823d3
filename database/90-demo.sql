-- Demo data of scripts/run. Tests never see these rows: they clone the template built without this file.

-- The company the host hands over by default ("DEFAULT COMPANY" 1) and the configuration row.
INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, cgc)
VALUES (1, 'Kalvo Demonstração Ltda', '11222333000181')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kalvo.config_kalvo (id_config, aprovacao_pagamento) VALUES (1, 0)
ON CONFLICT (id_config) DO NOTHING;

-- The DDA window: a second company, suppliers of two CNPJ roots (one with a branch), open
-- titles, the installation's DDA parameters (Bradesco, 500-character layout, similar values
-- within 5 %), boleto layout rows, and one imported file of each layout dated today and
-- yesterday with linked, unlinked and flagged documents.
INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, cgc)
VALUES (2, 'Kalvo Filial Sul Ltda', '11222333000262')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) VALUES
    (10, 'Papelaria Central Ltda', '12.345.678/0001-90', NULL),
    (11, 'Papelaria Central Filial', '12.345.678/0002-71', '12.345.678/0001-90'),
    (20, 'Transportes Rápidos S.A.', '98.765.432/0001-10', NULL),
    (30, 'Energia Verde Distribuidora', '45.678.901/0001-23', NULL)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento)
VALUES (11, 'DESCONTO DDA', 1, 'U'), (12, 'ACRÉSCIMO DDA', 1, 'U')
ON CONFLICT (id_ocorrencia_pagar) DO NOTHING;

INSERT INTO kalvo_fin.parametro_eletronico_dda (id_parametro_eletronico_dda, utiliza_dda, tipo_banco,
    layout, utiliza_similaridade, margem_valor, ocorrencia_desconto, ocorrencia_acrescimo)
VALUES (1, 1, 'BR', 'CNAB500', 1, 5, 11, 12)
ON CONFLICT (id_parametro_eletronico_dda) DO NOTHING;
-- Every login of the demo may link by similar value.
INSERT INTO kalvo_fin.parametro_dda_usuario (id_parametro_eletronico_dda, usuario)
SELECT 1, rolname FROM pg_roles WHERE rolcanlogin;

-- The usual boleto layout of a few banks: check digit, due factor, value and free field.
INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, nome_campo, posicao, tamanho, descricao)
SELECT b.banco, b.tipo, c.tipo, c.ordem, c.nome, c.posicao, c.tamanho, c.descricao
  FROM (VALUES (237, 3), (33, 5), (341, 7), (1, 9)) b(banco, tipo),
       (VALUES (0, 1, 'DIGITO_CODIGO_BARRA', 5, 1, 'Dígito verificador'),
               (0, 2, 'FATOR_VENCIMENTO', 6, 4, 'Fator de vencimento'),
               (0, 3, 'VALOR_DOCUMENTO', 10, 10, 'Valor do documento'),
               (0, 4, 'CAMPO_LIVRE', 20, 25, 'Campo livre'),
               (1, 1, 'VALOR_DOCUMENTO', 38, 10, 'Valor na linha digitável')) c(tipo, ordem, nome, posicao, tamanho, descricao)
 WHERE NOT EXISTS (SELECT 1 FROM kalvo_fin.config_boleto);

INSERT INTO kalvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao)
VALUES (1, '55', 'Nota Fiscal Eletrônica') ON CONFLICT DO NOTHING;
INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, id_modelo_documento_efd, nota_entrada, especie, serie, valor_total)
VALUES (501, 1, 4711, 'NFE', '1', 1500.00), (502, 1, 4712, 'NFE', '1', 980.40)
ON CONFLICT DO NOTHING;

INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, data_vencimento_original,
    valor, sequencial_nota_entrada) VALUES
    (1001, 1, 1, 10, 'NF-4711', current_date - 20, current_date + 10, current_date + 10, 1500.00, 501),
    (1002, 1, 1, 11, 'NF-4712', current_date - 15, current_date + 12, current_date + 12, 1029.42, 502),
    (1003, 1, 1, 20, 'CTE-881', current_date - 10, current_date + 5, current_date + 5, 2350.00, NULL),
    (1004, 1, 1, 30, 'FAT-0305', current_date - 5, current_date + 20, current_date + 20, 812.37, NULL),
    (1005, 1, 1, 10, 'NF-4790', current_date - 3, current_date + 30, current_date + 30, 640.00, NULL),
    (1006, 1, 1, 10, 'NF-4791', current_date - 3, current_date + 31, current_date + 31, 655.00, NULL),
    (1007, 2, 2, 20, 'CTE-902', current_date - 8, current_date + 8, current_date + 8, 410.90, NULL),
    -- For samples/bradesco-500.ret (15/03/2024: two documents of 1.500,00 due 20/03/2024):
    -- Papelaria Central's title matches value and due date and is linked by the import itself;
    -- Transportes Rápidos' title owes 1.530,00, within the 5 % margin, so the user links it
    -- through the similar-value picker, and flagging it records the difference of 30,00.
    (1008, 1, 1, 10, 'NF-5120', DATE '2024-03-01', DATE '2024-03-20', DATE '2024-03-20', 1500.00, NULL),
    (1009, 1, 1, 20, 'CTE-1130', DATE '2024-03-01', DATE '2024-03-22', DATE '2024-03-22', 1530.00, NULL),
    -- For the CNAB 240 samples (see samples/README.md): Energia Verde's and Papelaria Central's
    -- titles match their documents' value and due date and are linked by the import; Transportes
    -- Rápidos' owes 2.140,00, near enough to its document of 2.100,00 for the picker.
    (1010, 1, 1, 30, 'FAT-0318', DATE '2024-03-01', DATE '2024-03-25', DATE '2024-03-25', 980.00, NULL),
    (1011, 1, 1, 20, 'CTE-1180', DATE '2024-03-01', DATE '2024-03-28', DATE '2024-03-28', 2140.00, NULL),
    (1012, 1, 1, 10, 'NF-5133', DATE '2024-03-01', DATE '2024-03-22', DATE '2024-03-22', 455.00, NULL)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
SELECT setval('kalvo_fin.sq_titulo_pagar', 2000);

INSERT INTO kalvo_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco,
    codigo_comunicacao, numero_retorno_banco, data_importacao, data_arquivo, codigo_convenio_banco) VALUES
    (1, 1, 237, '12345678', 41, oracle.sysdate(), trunc(oracle.sysdate()), NULL),
    (2, 1, 237, NULL, 7, oracle.sysdate(), trunc(oracle.sysdate()) - 1, 'CONV123'),
    (3, 2, 33, NULL, 12, oracle.sysdate(), trunc(oracle.sysdate()), 'SANT77')
ON CONFLICT (id_importacao_dda) DO NOTHING;
SELECT setval('kalvo_fin.sq_importacao_dda', 100);

INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda,
    sequencial_titulo_pagar, codigo_fornecedor, cnpj_fornecedor, nome_fornecedor,
    codigo_banco_fornecedor, agencia_fornecedor, digito_agencia_fornecedor, numero_conta_fornecedor,
    digito_conta_fornecedor, numero_pagamento, nosso_numero, seu_numero, data_vencimento,
    data_emissao_doc, valor_doc, valor_desconto, valor_acrescimo, valor_pagamento,
    modalidade_pagamento, moeda, situacao_agendamento, atualizado) VALUES
    -- The 500 file: one flagged, one linked, one waiting for the automatic link, one unknown.
    (1, 1, 1001, 10, '12345678000190', 'PAPELARIA CENTRAL LTDA', 237, '1234', '5', 98765, '0',
     '0000000001', '09000000011', 'NF4711', current_date + 10, current_date - 20, 1500.00, 0, 0,
     1500.00, '30', '09', 'A', '1'),
    (2, 1, 1002, 10, '12345678000190', 'PAPELARIA CENTRAL LTDA', 341, '0501', NULL, 11223, '4',
     '0000000002', '09000000022', 'NF4712', current_date + 12, current_date - 15, 980.40, 0, 0,
     980.40, '31', '09', 'A', '0'),
    (3, 1, NULL, 20, '98765432000110', 'TRANSPORTES RAPIDOS SA', 1, '3320', '1', 554433, '2',
     '0000000003', '17000000033', 'CTE881', current_date + 5, current_date - 10, 2350.00, 0, 0,
     2350.00, '31', '09', 'A', '0'),
    (4, 1, NULL, NULL, '77888999000100', 'FORNECEDOR NAO CADASTRADO', 104, '0077', NULL, 9911, '7',
     '0000000004', '24000000044', 'BOL77', current_date + 3, current_date - 2, 199.90, 0, 0,
     199.90, '31', '09', 'A', '0'),
    -- The CNAB 240 file of yesterday: one document near a title's value (the similar-value picker).
    (5, 2, NULL, 30, '45678901000123', 'ENERGIA VERDE DISTRIBUIDORA', 237, '2290', '3', 445566, '1',
     '0000000005', '11000000055', 'FAT0305', current_date + 20, current_date - 5, 800.00, 0, 12.37,
     812.37, '31', '09', 'A', '0'),
    (6, 2, NULL, 10, '12345678000190', 'PAPELARIA CENTRAL LTDA', 237, '1234', '5', 98765, '0',
     '0000000006', '09000000066', 'NF4790', current_date + 30, current_date - 3, 640.00, 0, 0,
     640.00, '30', '09', 'A', '0'),
    -- The Santander file of the second company.
    (7, 3, 1007, 20, '98765432000110', 'TRANSPORTES RAPIDOS SA', 33, '4455', NULL, 130012, '9',
     '0000000007', '33000000077', 'CTE902', current_date + 8, current_date - 8, 410.90, 0, 0,
     410.90, '30', '09', 'A', '0')
ON CONFLICT (id_importacao_dda_item) DO NOTHING;
SELECT setval('kalvo_fin.sq_importacao_dda_item', 100);

-- The flagged document's title is prepared for payment and already went out in a payment run.
INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
    modalidade_pagamento, descricao_modalidade, valor, id_importacao_dda)
VALUES (1, 1001, '31', 'BOLETO DDA', 1500.00, 1) ON CONFLICT DO NOTHING;
SELECT setval('kalvo_fin.sq_titulo_pagar_modalidade', 100);
INSERT INTO kalvo_fin.pagamento_eletronico (sequencial_pagamento, data, data_pagamento)
VALUES (31, oracle.sysdate(), current_date + 10) ON CONFLICT DO NOTHING;
INSERT INTO kalvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico,
    id_titulo_pagar_modalidade, sequencial_pagamento, retorno)
VALUES (1, 1, 31, 'O') ON CONFLICT DO NOTHING;
SELECT setval('kalvo_fin.sq_pagamento_eletronico', 100);
SELECT setval('kalvo_fin.sq_item_pagamento_eletronico', 100);
