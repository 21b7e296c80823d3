-- Demo data of the payment-modality lines: Bradesco pays through its CNAB 240 layout; Energia
-- Verde's open invoice FAT-0211 is paid by its boleto, issued through another bank for the whole
-- invoice (a boleto line must carry the title's value), and its invoice FAT-0330 by a PIX
-- transfer to the supplier's CNPJ key.

INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES
    (1, 'BANCO DO BRASIL'), (237, 'BRADESCO'), (341, 'ITAÚ'), (33, 'SANTANDER'), (104, 'CAIXA ECONÔMICA FEDERAL')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE kalvo_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237 AND leiaute_pagfor IS NULL;

UPDATE kalvo_mat.fornecedor SET codigo_banco = 341, codigo_agencia = '0912', digito_agencia = '3',
       conta_corrente_fornecedor = '45021', digito_conta_corrente = '7', tipo_conta = '1',
       tipo_chave = '03', chave_pix = '45.678.901/0001-23'
 WHERE codigo_fornecedor = 30 AND codigo_banco IS NULL;

UPDATE kalvo_fis.empresa SET razao_social = coalesce(razao_social, 'KALVO DEMONSTRAÇÃO LTDA'),
       cgc = coalesce(cgc, '11.222.333/0001-81'), tipo_pessoa = coalesce(tipo_pessoa, 'J')
 WHERE codigo_empresa = 1;

INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_banco, codigo_indice,
    finalidade_doc, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
    codigo_barra_boleto, linha_digitavel_boleto, valor_documento, data_vencimento_boleto, data_pagamento_boleto,
    pagamento_fgts, valor_receita_bruta_acumulada, valor_outras_entidades, tipo_conta)
VALUES
    (9601, 1102, 745.10, '31', 'Pagamento de Títulos de Outros Bancos', 237, 104, 1, '03',
     'Energia Verde Distribuidora', 'J', '45.678.901/0001-23',
     '10493995400000745101234567890123456789012345', '10491234566789012345767890123457399540000074510',
     745.10, current_date + 10, current_date + 9, 0, 0, 0, '1'),
    (9602, 1107, 1299.99, '45', 'Pix Transferência', 237, NULL, 1, '01',
     'Energia Verde Distribuidora', 'J', '45.678.901/0001-23',
     NULL, NULL, NULL, NULL, NULL, 0, 0, 0, '01')
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
UPDATE kalvo_fin.titulo_pagar_modalidade SET tipo_chave = '03', chave_pix = '45678901000123'
 WHERE id_titulo_pagar_modalidade = 9602 AND chave_pix IS NULL;
-- The boleto's own bank (Caixa, as its bar code says), not the supplier's account bank the line
-- would otherwise show.
UPDATE kalvo_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = 104
 WHERE id_titulo_pagar_modalidade = 9601 AND codigo_banco_fornecedor IS NULL;
SELECT setval('kalvo_fin.sq_titulo_pagar_modalidade',
              -- oracle-ok: the demo's own sequence set-up, where a NULL is to be skipped
              greatest(9700, (SELECT CAST(max(id_titulo_pagar_modalidade) AS bigint) FROM kalvo_fin.titulo_pagar_modalidade)));
