-- The freight component types of an MDF-e payment.
INSERT INTO orbex_fis.v_tipo_componente_frete (tipo_componente, descricao) VALUES
  (1, 'Vale Pedágio'), (2, 'Impostos, taxas e contribuições'), (3, 'Despesas bancárias, de meios de pagamento e outras'),
  (4, 'Frete'), (99, 'Outros');
