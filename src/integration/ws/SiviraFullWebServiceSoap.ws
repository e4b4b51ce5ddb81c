# The trip-monitoring service (service SiviraFullWebService, port SiviraFullWebServiceSoap),
# document/literal in UTF-8, bound by src/freight/WSIntegracaoRavex.h. Only the two
# operations the module calls are declared, with the records they carry.
#
# Its namespace is the service's own address: "http://", the host and
# "/sivirafull/Service.asmx". The host is known only once the company's address is read,
# so the URI below stands for it: WSIntegracaoRavex.h puts these tables on the namespace
# of each address. The endpoint is that address (endpoint=none).
#
# The schema's flags: a text or a list is optional and never nil; a number, decimal or
# date-time is required, and nillable where marked (nil=marked).

namespace SiviraFull "http://localhost/sivirafull/Service.asmx"

service SiviraFullWebServiceSoap document namespace=SiviraFull action=+/%operationName% charset=utf-8 endpoint=none elements=no result=none nil=marked

record Item (SiviraFull): Sequencia unsignedByte (required); Codigo string; Descricao string; Unidade string; Quantidade decimal (required); ValorUnitario decimal (required); PesoUnitario decimal (required); PesoTotalBruto decimal (required); PesoTotalLiquido decimal (required); PesoLiquidoUnitario decimal (required); CubagemUnitaria decimal (required); Lote string; ValidoAte dateTime (required), nullable; FabricadoEm dateTime (required), nullable; DiasValidade int (required)

record NotaFiscal (SiviraFull): Sequencia short (required); Numero string; Serie int (required), nullable; TipoOperacao string; Referencia string; EstimativaInicio dateTime (required); EstimativaFim dateTime (required); Peso decimal (required), nullable; PesoLiquido decimal (required), nullable; Cubagem decimal (required), nullable; Valor decimal (required), nullable; Observacoes string; CodigoVendedor string; CodigoPromotor string; CodigoSupervisor string; CodigoGerente string; IdVendedor string; NomeVendedor string; FoneVendedor string; EmailVendedor string; NomeSupervisor string; FoneSupervisor string; EmailSupervisor string; IdPromotor string; NomePromotor string; FonePromotor string; EmailPromotor string; IdGerente string; NomeGerente string; FoneGerente string; EmailGerente string; Itens list of Item; DivisaoEmpresarial int (required), nullable; NumeroOrdem string; QtdCaixas int (required); OrdemEspecial boolean (required); NumeroPedido int (required), nullable

record Entrega (SiviraFull): Sequencia short (required); Codigo string; Referencia string; Latitude decimal (required), nullable; Longitude decimal (required), nullable; EstimativaInicio dateTime (required); EstimativaFim dateTime (required); Peso decimal (required), nullable; Cubagem decimal (required), nullable; Valor decimal (required), nullable; Endereco string; Bairro string; Cidade string; TipoCliente string; NotasFiscais list of NotaFiscal; QtdCaixas int (required); TempoEntrega int (required), nullable; IniRecebManha string; FimRecebManha string; IniRecebTarde string; FimRecebTarde string

record Viagem (SiviraFull): Identificador string; EstimativaInicio dateTime (required); EstimativaFim dateTime (required); IdCliente int (required), nullable; IdDavevadiva int (required), nullable; IdUnidade int (required), nullable; CNPJUnidade string; IdCooperativa int (required), nullable; IdTransportadora int (required), nullable; CodigoOrigem string; Origem string; CodigoDestino string; Destino string; TemperaturaMinima int (required), nullable; TemperaturaMaxima int (required), nullable; Produto string; Observacoes string; Motorista string; Placa string; FoneMotorista string; Tipo string; Peso decimal (required), nullable; Valor decimal (required), nullable; Cubagem decimal (required), nullable; ViagemPrioritaria int (required); Entregas list of Entrega; NumeroOrdemCarregamento string; QtdCaixas int (required); PossuiOrdemEspecial boolean (required); InicioCarregamento dateTime (required), nullable; FimCarregamento dateTime (required), nullable; InicioPreFrio dateTime (required), nullable

record Retorno (SiviraFull): Id int (required); Mensagem string; Identificador string

operation ImportarViagem: Login string; Senha string; Viagem Viagem -> Retorno
operation CancelarViagem: Login string; Senha string; IdViagem int; Identificador string; Cnpj string; Anomalia string -> Retorno
