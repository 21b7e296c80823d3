-- Demo occurrences and attachments: occurrence types of each complement kind, a few recorded
-- occurrences of title 1001 (one from the DDA integration, one owned by a logistics
-- occurrence), every demo login allowed to delete occurrences, and two small attachments.

INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento,
    tipo_complemento, campo_modificacao, atualiza_titulo) VALUES
    (21, 'PRORROGAÇÃO DE VENCIMENTO', 1, 'D', NULL, 1),
    (22, 'ALTERAÇÃO NÚMERO DO TÍTULO', 1, 'C', 'U', 1),
    (23, 'ALTERAÇÃO NÚMERO NO BANCO', 1, 'C', 'R', 0),
    (24, 'PROTESTO', 1, 'C', 'G', 0),
    (25, 'SUSTAÇÃO DE PROTESTO', 1, 'V', NULL, 0),
    (26, 'OBSERVAÇÃO', 1, 'U', NULL, 0),
    (27, 'CONFERIDO', 0, NULL, NULL, 0)
ON CONFLICT (id_ocorrencia_pagar) DO NOTHING;

UPDATE kalvo_fin.titulo_pagar SET numero_titulo_banco = concat('000', sequencial_titulo_pagar)
 WHERE sequencial_titulo_pagar BETWEEN 1001 AND 1007 AND numero_titulo_banco IS NULL;

INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,
    sequencial_titulo_pagar, data, usuario, complemento, observacao, data_criacao) VALUES
    (9001, 26, 1001, current_date - 4, 'kalvo_demo', 'CONFERIR BOLETO',
     'Fornecedor enviou o boleto por e-mail; conferir o valor antes do pagamento.',
     localtimestamp(0) - interval '4 days'),
    (9002, 21, 1001, current_date - 2, 'kalvo_demo', to_char(current_date + 15, 'DDMMYYYY'), NULL,
     localtimestamp(0) - interval '2 days'),
    (9003, 11, 1001, current_date - 1, 'kalvo_demo', '10', 'INTEGRAÇÃO DDA',
     localtimestamp(0) - interval '1 day'),
    (9004, 27, 1001, current_date, 'kalvo_demo', '.', 'Conferência da carga', localtimestamp(0))
ON CONFLICT (id_historico_ocorrencia) DO NOTHING;
SELECT setval('kalvo_fin.sq_historico_ocorrencia',
              -- oracle-ok: the demo's own sequence set-up, where a NULL is to be skipped
              greatest(9100, (SELECT last_value FROM kalvo_fin.sq_historico_ocorrencia)));

INSERT INTO kalvo_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia)
VALUES (71, 9004)
ON CONFLICT (id_ocorrencia_logistica) DO NOTHING;

-- Every login user may delete occurrences: on the employee row the title windows made, or a
-- new one where there is none.
UPDATE kalvo_rh.funcionario f SET permite_excluir_ocorrencia = 1
  FROM pg_roles r
 WHERE r.rolcanlogin AND upper(f.username) = upper(r.rolname);
INSERT INTO kalvo_rh.funcionario (codigo_funcionario, username, permite_excluir_ocorrencia)
SELECT 500 + row_number() OVER (ORDER BY r.rolname), upper(r.rolname), 1
  FROM pg_roles r
 WHERE r.rolcanlogin
   AND NOT EXISTS (SELECT 1 FROM kalvo_rh.funcionario f WHERE upper(f.username) = upper(r.rolname))
ON CONFLICT (codigo_funcionario) DO NOTHING;

INSERT INTO kalvo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar,
    descricao, nome_arquivo, arquivo) VALUES
    (8001, 1001, 'Boleto enviado pelo fornecedor', 'boleto-4711.txt',
     convert_to(concat('Boleto NF-4711', chr(10), 'Valor: 1.500,00', chr(10)), 'UTF8')),
    (8002, 1001, 'Pedido de compra', 'pedido.csv',
     convert_to(concat('item;quantidade;valor', chr(10), 'papel A4;30;1500,00', chr(10)), 'UTF8'))
ON CONFLICT (id_titulo_pagar_anexos) DO NOTHING;
SELECT setval('kalvo_fin.sq_titulo_pagar_anexos',
              -- oracle-ok: the demo's own sequence set-up, where a NULL is to be skipped
              greatest(8100, (SELECT last_value FROM kalvo_fin.sq_titulo_pagar_anexos)));
