# The MDF-e service of the transport-management system (module WSMDFe): the contracts,
# enumeration and envelopes it adds to the earlier services' (imported), and its
# operations.

import ICTe

service IMDFe document namespace=Servico action=+IMDFe/%operationName% charset=utf-8 endpoint=ORBEX_WS_MDFE_URL,ws/mdfe_url

group contratos
contract MDFe (WebService.MDFe): Chave string; ChavesDeCTe list of string; DataAutorizacao dateTime; DataEmissao string; Numero int; PDF string; Protocolo int; ProtocoloAutorizacao string; ProtocolosDeCTe list of int; Serie int; StatusMDFe StatusMDFe; TransportadoraEmitente Empresa (Davevadiva.Pessoas); UFDestino string; UFOrigem string; XML string; XMLAutorizacao string
contract MDFeAquaviario (WebService.MDFe): Destino Localidade; MDFe MDFe; Origem Localidade; PortoDesembarque Porto; PortoEmbarque Porto; TerminaisDestino list of TerminalPorto; TerminaisOrigem list of TerminalPorto; TipoModalMDFe TipoModalMDFe; TransportadoraEmitente Empresa (Dominio.ObjetosDeValor); UsarDadosCTe boolean; UsarSeguroCTe boolean; Viagem Viagem
contract MDFeManual (WebService.MDFe): ListaCIOT list of CIOT; ListaValePedagio list of ValePedagio (MDFe); Motoristas list of Motorista (Davevadiva.Carga); ProtocolosDasCargas list of int; Veiculo Veiculo (Davevadiva.Frota)
contract ProtocoloMDFeManual (WebService.MDFe): protocoloMDFeManual int
contract CIOT (MDFe): CNPJCPFResponsavel string; Numero string

group enumeracoes
enum TipoModalMDFe (Davevadiva.Enumeradores): Todos, Rodoviario, Aquaviario

group envelopes
envelope RetornoOfMDFeUBGeyIFJ result MDFe
envelope RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU result PaginacaoOfMDFeUBGeyIFJ
envelope RetornoOfProtocoloMDFeManualUBGeyIFJ result ProtocoloMDFeManual
envelope RetornoOfStatusMDFeCgwIm_SdB result StatusMDFe
envelope PaginacaoOfMDFeUBGeyIFJ page MDFe

# Operations, in the interface's order.
operation BuscarMDFes: protocoloIntegracaoCarga int; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
operation BuscarMDFesPorCarga: protocoloIntegracaoCarga int; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
operation BuscarMDFesPorPeriodo: dataInicial string; dataFinal string; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
operation BuscarMDFePorProtocolo: protocoloMDFe int; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores) -> RetornoOfMDFeUBGeyIFJ
operation SolicitarEncerramentoMDFePorChaveCTe: chaveCTe string -> RetornoOfboolean
operation EnviarArquivoXMLMDFe: arquivo StreamBody (message-stream namespace) -> RetornoOfstring
operation ConsultaStatusMDFePorChaveCTe: chaveCTe string -> RetornoOfStatusMDFeCgwIm_SdB
operation SolicitarEmissaoMDFe: mdfeManual MDFeManual (WebService.MDFe) -> RetornoOfProtocoloMDFeManualUBGeyIFJ
operation BuscarMDFesPorMDFeManual: protocoloIntegracaoMDFeManual int; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
operation EnviarMDFeAquaviario: mdfeAquaviario MDFeAquaviario (WebService.MDFe) -> RetornoOfboolean
operation AtualizarSituacaoMDFeAquaviario: chaveMDFe string; statusMDFe StatusMDFe (Dominio.Enumeradores); protocolo string; dataEvento dateTime; mensagemRetornoSefaz string; motivo string -> RetornoOfboolean
