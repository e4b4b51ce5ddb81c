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
