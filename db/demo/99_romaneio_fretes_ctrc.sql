-- The freight bills that "Gerar Frete" makes for shipping list 997801's invoices
-- (db/demo/99_fretes_ctrc_detalhe.sql): company 1's entities (the sender the
-- generation proposes) and the invoices' client, their recipient, are in Campo Grande,
-- so each bill is collected and delivered there and the freight-bill list shows it.
UPDATE orbex_ven.entidade SET id_cidade = 5002704
 WHERE id_cidade IS NULL
   AND (translate(cpf_cnpj, './-', '') = (SELECT translate(cgc, './-', '') FROM orbex_fis.empresa WHERE codigo_empresa = 1)
        OR id_entidade = (SELECT id_entidade FROM orbex_fin.cliente WHERE codigo_cliente = 997002));
