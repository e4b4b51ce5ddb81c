-- Traceability of the demo: company 2's documents go through the demo's traceability
-- library beside the host (host/DLLSafeTrace.cpp), which writes each call into
-- out/demo-peers/safetrace/ and answers "Recebido". The address is only handed to the
-- library; no service is reached.
UPDATE orbex_ven.parametros SET url_safe_trace = 'https://safetrace.demo.invalid/envio' WHERE codigo_empresa = 2;
