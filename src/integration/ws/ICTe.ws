# The CT-e service of the transport-management system (module WSCTe): the contracts,
# enumerations and envelopes it adds to the cargo and NF-e services' (imported), and its
# operations.

import INFe

service ICTe document namespace=Servico action=+ICTe/%operationName% charset=utf-8 endpoint=ORBEX_WS_CTE_URL,ws/cte_url

group contratos
contract CCe (WebService.CTe): CampoCCe list of CampoCCe; ChaveCTe string; CodigoErroSefaz int; CodigoIntegrador int; DataEmissao dateTime, nullable; DataRetornoSefaz dateTime, nullable; Log string; MensagemRetornoSefaz string; NumeroSequencialEvento int; Protocolo string; Status StatusCCe
contract CTeAverbacao (WebService.CTe): Chave string; Numero int; NumeroControle string; Protocolo int; XMLAverbacaoDefinitiva string; XMLAverbacaoProvisoria string
contract CTeComplementar (WebService.CTe): CTe CTe (WebService.CTe); Ocorrencia Ocorrencia; ProtocoloCTeComplementado int
contract CTeFatura (WebService.CTe): Banco string; Chave string; DataEmissao string; DataEmissaoFatura dateTime, nullable; DataEmissaoFaturaFormatado string; DataEmissaoFormatado string; DataVencimento string; DataVencimentoFormatado string; Desconto decimal; Empresa Empresa (Davevadiva.Pessoas); Favorecido Pessoa; Numero int; NumeroBoleto string; NumeroControle string; NumeroFaturaAgrupado int; NumeroFaturaIndividual int; PDFBoleto string; PDFCTe string; PDFFatura string; Protocolo int; SituacaoFatura SituacaoFatura, nullable; ValorAgrupado decimal; ValorIndividual decimal; ValorTotal decimal; Viagem Viagem
contract CampoCCe (WebService.CTe): Descricao string; GrupoCampo string; IndicadorRepeticao boolean; NomeCampo string; NumeroItemAlterado int; QuantidadeCaracteres int; QuantidadeDecimais int; QuantidadeInteiros int; TipoCampo TipoCampoCCe; ValorAlterado string
contract CamposCCe (WebService.CTe): CampoCCe list of CampoCCe
contract DadosCTes (WebService.CTe): ListaCte list of CTe (Davevadiva.CTe); ProtocoloDaCarga int
contract DadosDoMercante (WebService.CTe): ChaveCte string; NumeroCe string; NumeroManifesto string; NumeroManifestoTransbordo string
contract Faturas (WebService.CTe): DataEmissaoFatura dateTime, nullable; DataEmissaoFaturaFormatado string; NumeroFaturaAgrupado int; PDFFatura string; SituacaoFatura SituacaoFatura, nullable; ValorAgrupado decimal
contract FaturasCTe (WebService.CTe): Banco string; Chave string; DataEmissao string; DataEmissaoFormatado string; DataVencimento string; DataVencimentoFormatado string; Desconto decimal; Empresa Empresa (Davevadiva.Pessoas); Faturas list of Faturas; Favorecido Pessoa; Numero int; NumeroBoleto string; NumeroControle string; NumeroFaturaIndividual int; PDFBoleto string; PDFCTe string; Protocolo int; ValorIndividual decimal; ValorTotal decimal; Viagem Viagem
contract RequestAnulacaoGerencial (WebService.CTe): ChaveCte string; Motivo string; ProtocoloCarga int
contract SituacaoCTe (WebService.CTe): ChaveCTe string; ProtocoloCTe int; SituacaoDocumento SituacaoDocumento
contract Titulo (WebService.CTe): CTe CTe (WebService.CTe); DataPagamento string; DataVencimento string; StatusPagamento StatusTitulo; ValorTitulo decimal
contract Ocorrencia (WebService.Ocorrencia): CPFResponsavel string; CodigoIntegracao string; Descricao string; NomeResponsavel string; NumeroCargaDavevadiva string; NumeroOcorrencia int; Pedidos list of Pedido; Protocolo int; ProtocoloCarga int
contract Pedido (WebService.Ocorrencia): NumeroDavevadiva string; Protocolo int
contract ApoliceSeguro (Davevadiva.CTe): DataUltimoAlerta dateTime, nullable; Empresa Empresa (Davevadiva.Pessoas); FimVigencia dateTime; GrupoPessoa GrupoPessoa; InicioVigencia dateTime; NumeroApolice string; NumeroAverbacao string; Observacao string; Pessoa Pessoa; Responsavel ResponsavelSeguro; Seguradora Seguradora; SeguradoraAverbacao SeguradoraAverbacao; ValorLimiteApolice decimal
contract DadosAverbacao (Davevadiva.CTe): Adicional decimal; ApoliceSeguroAverbacao ApoliceSeguro; Averbacao string; CTe CTe (Davevadiva.CTe); ChaveCTe string; ChaveNFe string; CodigoIntegracao int; CodigoRetorno string; DataRetorno dateTime, nullable; Desconto decimal; Forma FormaAverbacaoCTE; IOF decimal; MensagemRetorno string; NumeroCarga string; NumeroOS string; NummeroBooking string; Percentual decimal, nullable; Protocolo string; SeguradoraAverbacao IntegradoraAverbacao; SituacaoFechamento SituacaoAverbacaoFechamento; Status StatusAverbacaoCTe; Tipo TipoAverbacaoCTe; tentativasIntegracao int
contract Seguradora (Davevadiva.CTe): ClienteSeguradora Pessoa; Nome string; Observacao string
contract TokenCte (Davevadiva.CTe): Token string
contract RetornoIntegracaoPagamento (Davevadiva.Escrituracao): MensagemRetorno string; ProcessadoSucesso boolean; ProtolocoIntegracao int

group enumeracoes
enum IntegradoraAverbacao (Dominio.Enumeradores): NaoDefinido, ATM, Quorum, PortoSeguro, ELT, Senig
enum StatusCCe (Dominio.Enumeradores): EmDigitacao, Pendente, Enviado, Autorizado, Rejeicao
enum TipoCampoCCe (Dominio.Enumeradores): Texto, Inteiro, Decimal, Selecao, Data
enum ResponsavelSeguro (Davevadiva.Enumeradores): Transportador, Davevadiva
enum SeguradoraAverbacao (Davevadiva.Enumeradores): NaoDefinido, ATM, Bradesco, PortoSeguro, ELT, Senig
enum SituacaoAverbacaoFechamento (Davevadiva.Enumeradores): Todas, EmAberto, EmFechamento, Finalizada
enum SituacaoDocumento (Davevadiva.Enumeradores): NaoLocalizado, Aprovado, Rejeitado, Inconsistente
enum SituacaoFatura (Davevadiva.Enumeradores): EmAntamento, Fechado, Cancelado, Liquidado, EmFechamento, EmCancelamento, SemRegraAprovacao, AguardandoAprovacao, AprovacaoRejeitada
enum StatusTitulo (Davevadiva.Enumeradores): Todos, EmAberto, Atrazada, Quitada, Cancelado, EmNegociacao, Bloqueado
enum TipoDocumentoRetorno (Davevadiva.Enumeradores): Nenhum, PDF, XML, Todos

group envelopes
envelope RetornoOfCTepIzbOyUQ result CTe (WebService.CTe)
envelope RetornoOfCTe_S2VakUsz result CTe (Davevadiva.CTe)
envelope RetornoOfDocumentosCTepIzbOyUQ result DocumentosCTe
envelope RetornoOfFaturasCTepIzbOyUQ result FaturasCTe
envelope RetornoOfArrayOfSituacaoCTepIzbOyUQ result list of SituacaoCTe
envelope RetornoOfArrayOfDadosAverbacao_S2VakUsz result list of DadosAverbacao
envelope RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU result PaginacaoOfCTepIzbOyUQ
envelope RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU result PaginacaoOfCTeComplementarpIzbOyUQ
envelope RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU result PaginacaoOfCTeAverbacaopIzbOyUQ
envelope RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU result PaginacaoOfCTeFaturapIzbOyUQ
envelope RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU result PaginacaoOfTitulopIzbOyUQ
envelope PaginacaoOfCTepIzbOyUQ page CTe (WebService.CTe)
envelope PaginacaoOfCTeComplementarpIzbOyUQ page CTeComplementar (WebService.CTe)
envelope PaginacaoOfCTeAverbacaopIzbOyUQ page CTeAverbacao
envelope PaginacaoOfCTeFaturapIzbOyUQ page CTeFatura
envelope PaginacaoOfTitulopIzbOyUQ page Titulo

# Operations, in the interface's order.
operation BuscarAverbacaoCTes: protocolo Protocolos (WebService.Carga); tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU
operation BuscarCTes: protocolo Protocolos (WebService.Carga); tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
operation BuscarCTesTk: protocolo Protocolos (WebService.Carga); tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); token string; inicio int; limite int -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
operation BuscarCTesPorCarga: protocoloIntegracaoCarga int; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
operation BuscarCTesPorOcorrencia: protocoloIntegracaoOcorrencia int; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
operation BuscarCTesPorBoleto: nossoNumeroBoleto string; numeroBanco string; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
operation BuscarCTesPorPeriodo: dataInicial string; dataFinal string; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int; codigoTipoOperacao string; situacao string -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
operation BuscarCTesPorPeriodoTk: dataInicial string; dataFinal string; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int; codigoTipoOperacao string; situacao string; token string -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
operation BuscarCTesComplementaresAguardandoIntegracao: tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); codificarUTF8 string; inicio int; limite int -> RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU
operation ConfirmarIntegracaoCTeComplementar: protocoloCTe int -> RetornoOfboolean
operation GerarCCe: camposCCe CamposCCe (WebService.CTe); protocoloCTe int -> RetornoOfboolean
operation EnviarCCe: cce CCe (WebService.CTe) -> RetornoOfboolean
operation ConfirmarRecebimentoCancelamentoCTeComplementar: protocoloCTe int -> RetornoOfboolean
operation BuscarCTePorProtocolo: protocoloCTe int; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores) -> RetornoOfCTepIzbOyUQ
operation InformarPrevisaoPagamentoCTe: protocoloCTe int; dataPrevisaoPagamento string; observacao string -> RetornoOfboolean
operation ConfirmarPagamentoCTe: protocoloCTe int; dataPagamento string; observacao string -> RetornoOfboolean
operation BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta: inicio int; limite int -> RetornoOfPaginacaoOfint51p1vPsU
operation BuscarTitulosPorPeriodo: inicio int; limite int; dataInicial string; dataFinal string -> RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU
operation BuscarCTeCanceladoPorProtocolo: protocoloCTe int; statusCTe string -> RetornoOfCTepIzbOyUQ
operation ConfirmarConsultaCTeCancelado: protocoloCTe int -> RetornoOfboolean
operation BuscarOutrosDocsPorPeriodo: dataInicial string; dataFinal string; tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
operation BuscarFaturaCTes: protocolo Protocolos (WebService.Carga); tipoDocumentoRetorno TipoDocumentoRetorno (Davevadiva.Enumeradores); inicio int; limite int -> RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU
operation QuitarTituloCTe: codigoTitulo int; dataPagamento string; observacao string; valorAcrescimo decimal; valorDesconto decimal -> RetornoOfboolean
operation BuscarFaturasCTePorProtocolo: protocoloCTe int -> RetornoOfFaturasCTepIzbOyUQ
operation BuscarNotaFiscal: chaveNFe string -> RetornoOfDocumentosCTepIzbOyUQ
operation BuscarCTesFaturadosPendenteDeIntegracao: inicio int; limite int -> RetornoOfPaginacaoOfint51p1vPsU
operation ConfirmarIntegracaoCTeFaturado: protocoloCTe int -> RetornoOfboolean
operation VerificarSituacaoCTe: chavesCTe list of string -> RetornoOfArrayOfSituacaoCTepIzbOyUQ
operation EnviarArquivoXMLCTe: arquivo StreamBody (message-stream namespace) -> RetornoOfstring
operation AnularCTe: protocoloCTe int; dataEventoDesacordo string; valorCTeSustituicao decimal; cnpjTomador string; observacaoCTeAnulacao string; observacaoCTeSustituicao string -> RetornoOfboolean
operation IntegrarDadosCTesAnteriores: protocolo Protocolos (WebService.Carga); Ctes list of CTe (Davevadiva.CTe) -> RetornoOfboolean
operation IntegrarCTesAnteriores: protocolo Protocolos (WebService.Carga); TokensXMLCtes list of TokenCte (Davevadiva.CTe) -> RetornoOfboolean
operation ReemitirCTesRejeitados: protocoloCarga int -> RetornoOfboolean
operation RetornarIntegracaoPagamento: retornoIntegracaoPagamento RetornoIntegracaoPagamento (Davevadiva.Escrituracao) -> RetornoOfboolean
operation BuscarCTePorChave: chaveCTe string -> RetornoOfCTe_S2VakUsz
operation EnviarCTeAnterior: cte CTe (Davevadiva.CTe); numeroCarga string; numeroBooking string; numeroOS string -> RetornoOfboolean
operation EnviarDadosAverbacao: dadosAverbacao DadosAverbacao (Davevadiva.CTe); numeroCarga string; numeroBooking string; numeroOS string -> RetornoOfboolean
operation BuscarDadosAverbacao: chaveCTe string -> RetornoOfArrayOfDadosAverbacao_S2VakUsz
operation SalvarDadosDoMercante: dadosDoMercante DadosDoMercante (WebService.CTe) -> RetornoOfboolean
operation IntegrarDadosCTeAnteriores: dadosCtes DadosCTes (WebService.CTe) -> RetornoOfboolean
operation RealizarAnulacaoGerencial: requestAnulacao RequestAnulacaoGerencial (WebService.CTe) -> RetornoOfboolean
operation EnviarCTe: cte CTe (Davevadiva.CTe); protocoloCarga int -> RetornoOfboolean
