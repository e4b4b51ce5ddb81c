-- The cities of the clients of the receivable titles, which the promissory notes print
-- in the issuer's address.
UPDATE orbex_fin.cliente SET cidade = 'Rio Verde' WHERE codigo_cliente IN (26501, 26502);
UPDATE orbex_fin.cliente SET cidade = 'Jataí' WHERE codigo_cliente = 74001;
