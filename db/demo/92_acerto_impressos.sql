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

-- The Rio Verde branch prints its rural promissory notes on the second layout, with
-- the purchase contract offered ("Gerar N.P.R. com Contrato"): its closed settlement
-- 40031 walks that road; the Campo Grande plant keeps the first layout.
UPDATE orbex_pec.parametros SET modelo_npr = '1' WHERE codigo_empresa = 2;
