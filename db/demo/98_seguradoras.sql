-- The demo's cargo insurers. "Seguradora Demonstração" endorses CT-e at its web
-- service, which the demo's stand-in services answer (run-demo.sh points the
-- endorsement address at them and hands them this login; the password is a demo
-- password for the stand-in only); "Seguradora Balcão" is not reached through a web
-- service, so its CT-e are never sent. Cancelled CT-e whose endorsement cancellation is
-- pending are retried for 30 days.
INSERT INTO orbex_fis.seguradora (id_seguradora, nome, cnpj, utiliza_web_service, codigo_atm, usuario_web_service,
                                  senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio)
VALUES (1, 'Seguradora Demonstração', '33444555000172', 1, '1009988', 'frigorifico.demo', 'averba-demo-2026', 1, 30),
       (2, 'Seguradora Balcão', '44555666000190', 0, NULL, NULL, NULL, 0, NULL);

-- The demo fleet's CT-e insure their cargo themselves (responsibility 4) with the
-- insurer on the web service: the typed bill 1201 is endorsed once "Envia" has it
-- authorised, the authorised 1200 with "Averbar Seguro" (its XML as the manager stored
-- it); the paper bill 88 is insured by its sender. The tabs show the endorsement in
-- "Averbação" and "Sit".
UPDATE orbex_fis.cte
   SET arquivo_cte = '<cteProc versao="3.00"><CTe><infCte Id="CTe50261211222333000181570010000012001000012001"><ide>'
                     || '<nCT>1200</nCT><serie>1</serie></ide></infCte></CTe></cteProc>'
 WHERE id_cte = 995002;
INSERT INTO orbex_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, numero_apolice, valor_carga,
                                  situacao_averbacao) VALUES
  (9954001, 995001, 4, 1, 'APL-2026-0042', 52000.00, 'P'),
  (9954002, 995002, 4, 1, 'APL-2026-0042', 47500.00, 'P'),
  (9954003, 995003, 0, 2, NULL, 20000.00, NULL);
