-- Demo plant: the farmer bonus of order 26006 (in the bonus programme) carries the
-- justifications its editor asks for, so that the bonus list and editor show a
-- complete row. The settlement data editor is walked on the open settlement invoice
-- 500014 (settlement 40014) from the incoming invoice's settlement tab.
UPDATE orbex_pec.bonus_pecuarista
   SET justificativa = 'Pecuarista fiel há cinco safras, entregas regulares e sem ocorrências.'
 WHERE id_bonus_pecuarista = 26006;
UPDATE orbex_pec.bonus_pecuarista_lote
   SET justificativa = 'Lote com acabamento uniforme e peso acima da média da praça.'
 WHERE id_bonus_pecuarista_lote = 26007;

-- The financial documents of a settlement: an issuer of promissory notes (relationship
-- kind 7), found by the issuer search of "Imprime Documentos Financeiros".
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, endereco, numero)
VALUES (29200, 29200, 'Antônio Carlos Emitente', '31415926535', 'Rua Barão do Rio Branco', '1200');
INSERT INTO orbex_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
SELECT 29200, 29200, id_tipo_entidade FROM orbex_ven.tipo_entidade WHERE codigo_tipo_entidade = 7;
