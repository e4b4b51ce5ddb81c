# The NF-e service of the transport-management system: the contracts, enumerations and
# envelopes it adds to the cargo service's (which it shares, imported), and its
# operations.

import ICargas

service INFe document namespace=Servico action=+INFe/%operationName% charset=utf-8 endpoint=ORBEX_WS_NFE_URL,ws/nfe_url

group contratos
contract DadosNotaFiscal (WebService.NFe): Chave string; CodigoIntegracaoDestinatario string; CodigoIntegracaoEmitente string; Numero int; NumeroCarga string; Serie string
contract CanhotoNotaFiscal (Davevadiva.NFe): Arquivo string; Extensao string
contract CanhotoAvulso (Davevadiva.NFe): DataEmissao string; Destinatario Pessoa; Numero int; PDF string; SituacaoCanhoto SituacaoCanhoto
contract NotaFiscalChave (Davevadiva.NFe): ChaveNFe string; NumeroFatura string; Status StatusNfe; TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada
contract TokenNF (Davevadiva.NFe): AverbacaoNF Averbacao; TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada; Token string
contract ValePedagio (MDFe): CNPJFornecedor string; CNPJResponsavel string; CodigoAgendamentoPorto string; NumeroComprovante string; QuantidadeEixos int; TipoCompra TipoCompraValePedagio, nullable; ValorValePedagio decimal

group enumeracoes
enum StatusNfe (Davevadiva.Enumeradores): Autorizado, Cancelado
enum TipoNotaFiscalIntegrada (Davevadiva.Enumeradores): Faturamento, RemessaPallet
enum TipoCompraValePedagio (Dominio.Enumeradores): Nenhum, Cartao, Tag, Cupom

group envelopes
envelope PaginacaoOfNotaFiscal6G1AQy_Sx page NotaFiscal (Davevadiva.NFe)
envelope PaginacaoOfCanhoto6G1AQy_Sx page Canhoto (Davevadiva.NFe)
envelope PaginacaoOfCanhotoAvulso6G1AQy_Sx page CanhotoAvulso (Davevadiva.NFe)
envelope PaginacaoOfDadosNotaFiscalgj5B5PAD page DadosNotaFiscal (WebService.NFe)
envelope RetornoOfCanhotoNotaFiscal6G1AQy_Sx result CanhotoNotaFiscal (Davevadiva.NFe)
envelope RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU result page of NotaFiscal (Davevadiva.NFe)
envelope RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU result page of Canhoto (Davevadiva.NFe)
envelope RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU result page of CanhotoAvulso (Davevadiva.NFe)
envelope RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU result page of DadosNotaFiscal (WebService.NFe)

# Operations, in the interface's order.
operation BuscarNotasFiscaisVinculadas: protocoloCarga int; protocoloPedido int; chaveCTe string; inicio int; limite int -> RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
operation EnviarStreamImagemCanhoto: imagem StreamBody -> RetornoOfstring
operation EnviarImagemCanhotoLeituraOCR: usuario int; tokenImagem string -> RetornoOfboolean
operation EnviarImagemCanhoto: latitude string; longitude string; usuario int; canhoto int; tokenImagem string; dataEntregaNotaCliente dateTime, may be nil; chaveNFe string; numeroNota int; serieNota int; cnpjCpfEmissor string -> RetornoOfboolean
operation BuscarCargasAguardandoNotasFiscais: inicio int; limite int; codigoTipoOperacao string -> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
operation ConfirmarRecebimentoCargaAguardandoNotasFiscais: protocolo Protocolos (WebService.Carga) -> RetornoOfboolean
operation EnviarArquivoXMLNFe: arquivo StreamBody -> RetornoOfstring
operation IntegrarNotasFiscais: protocolo Protocolos (WebService.Carga); TokensXMLNotasFiscais list of TokenNF -> RetornoOfboolean
operation IntegrarNotasFiscaisComAverbacaoeValePedagio: protocolo Protocolos (WebService.Carga); TokensXMLNotasFiscais list of TokenNF; Averbacao Averbacao; ValePedagio ValePedagio (MDFe) -> RetornoOfboolean
operation IntegrarNotaFiscal: tokenXML TokenNF -> RetornoOfint
operation InformarCancelamentoNotaFiscal: protocoloNFe int -> RetornoOfboolean
operation IntegrarNotaFiscalPorPedido: Pedido Pedido (WebService.Carga); TokenXMLNotaFiscal TokenNF -> RetornoOfboolean
operation SolicitarNotasFiscais: protocoloCarga int -> RetornoOfboolean
operation BuscarCanhotosAvulsos: protocoloIntegracaoCarga int; inicio int; limite int -> RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU
operation BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario: inicio int; limite int -> RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
operation ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario: protocoloNFe int -> RetornoOfboolean
operation ExcluirNotaFiscalPorChave: protocolo Protocolos (WebService.Carga); chaveNFe string -> RetornoOfboolean
operation ExcluirNotaFiscal: protocolo Protocolos (WebService.Carga); protocoloNotaFiscal int -> RetornoOfboolean
operation RemoverNotaFiscal: notaFiscal NotaFiscal (WebService.Carga) -> RetornoOfboolean
operation InformarNotasFiscaisPorNumeroControle: notasFiscais list of NotaFiscal (Davevadiva.NFe); NumeroControle string -> RetornoOfboolean
operation InformarDadosContabeisNotaFiscal: notasFiscais list of NotaFiscal (Davevadiva.NFe) -> RetornoOfboolean
operation IntegrarDadosNotasFiscais: protocolo Protocolos (WebService.Carga); notasFiscais list of NotaFiscal (Davevadiva.NFe) -> RetornoOfboolean
operation EnviarStreamImagemOcorrencia: imagem StreamBody -> RetornoOfstring
operation EnviarDigitalizacaoCanhoto: canhotoIntegracao Canhoto -> RetornoOfboolean
operation EnviarImagemOcorrencia: usuario int; ocorrencia int; tokenImagem string -> RetornoOfboolean
operation BuscarCanhotosNotasFiscaisDigitalizados: inicio int; limite int -> RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU
operation ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais: protocolo int -> RetornoOfboolean
operation BuscarCanhoto: protocolo int -> RetornoOfCanhotoNotaFiscal6G1AQy_Sx
operation BuscarCanhotoPorChaveNFe: chaveNFe string -> RetornoOfCanhotoNotaFiscal6G1AQy_Sx
operation SolicitarCancelamentoDoPedido: protocoloIntegracaoPedido int; motivoDoCancelamento string -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
operation EnvioNFeColeta: numeroOS string; numeroContainer string; taraContainer decimal; listaLacres list of string; listaChaves list of string -> RetornoOfboolean
operation BuscarNotasPorNumeroCarga: numerosCarga list of string; dataCriacaoCargaInicial string; dataCriacaoCargaFinal string; codigoIntegracaoFilial string; destinatario string; codigoTipoOperacao string -> RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU
operation EnviarXMLNotaFiscal: arquivo StreamBody -> RetornoOfstring
operation VincularNotaFiscal: protocolo Protocolos (WebService.Carga); listaNotasFiscaisChaves list of NotaFiscalChave -> RetornoOfboolean
