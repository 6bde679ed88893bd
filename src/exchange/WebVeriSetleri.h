#pragma once
// The data sets of the web payroll service's export archives: XML files whose root NewDataSet
// holds one element per record, each field a child element with its value as text.
//
// One reader serves every data set: a field's value is its element's whole text (entities and
// CDATA sections joined, blanks around it trimmed), text outside the fields is ignored, elements
// that no field names are passed over. A file that declares a DOCTYPE is refused; one declared
// Windows-1254 or ISO-8859-9 is decoded from that code page; UTF-8 and UTF-16 (with or without a
// byte-order mark) are read as they are. A file that is not well-formed stops at its first fault,
// and the result names the file and the line.

#include "platform/money/Para.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace WebBordro {

// Institution record of both archives (the extra-lesson archive fills its first five fields).
struct clsKurumlar {
  QString KurumID, IlceID, KurumTurID, KurumAdi, MebKodu, Sifre, Adres, PostaKodu, Telefon, Faks, EPosta, MudurAdi,
      SaymanlikKurumNo, SaymanlikKodu, DaireKodu, BirimKodu, BirimAdi, KurumsalKod, FonksiyonelKod, VergiDairesi,
      VergiSicilNo, SSKSicilNo, BankaAdi, BankaSubesi, BankaSubeKodu, BankaKurumHesapNo, BankaFirmaKodu,
      BankaSaymanlikSubeKodu;
};

// Person record of the personnel archive.
struct clsPersonel {
  QString PersonelID, KurumID, UnvanID, PersonelDurumID, PersonelBransID, HizmetSinifID, SendikaID, OgrenimDurumID,
      Adi, Soyadi, TCKimlikNo, KidemYili, EPosta, CepTelefonu, EvTelefonu, EvAdresi, ILILce, PostaKodu,
      SaglikKarneSeriNo, SaglikKarneNo, SaglikKarnesiBitisTarihi, EsDurumu, MedeniHali, SakatlikDerecesi,
      CocukSayisi06, CocukSayisi718, MaasaEsasDerece, MaasaEsasKademe, EmekliEsasDerece, EmekliEsasKademe, VergiNo,
      SaymanlikKisiNo, SSKSicilNo, SicilNo, EmekliSicilNo, SendikaNo, BankaHesapNo, IlksanNo, AyrilmaKodu,
      AyrilmaTarihi, MemuriyeteGirisTarihi, KurumaGirisTarihi, OzellestirmeTutari, BireyselEmeklillik,
      OzelGiderMatrah, OzelGiderHarcama, OzelGiderAlinan, VergiMatrahi, ToplamRapor, IlksanIkraz, LojmanKesintisi,
      LojmanAlani, OzelSigortaToplami, OzelSigortaTaksiti, OzelSigortaOdenen, OzelSigortaPolice, AskerlikToplami,
      AskerlikTaksiti, AskerlikOdenen, IkinciGorevTutari, TayinBedeliTuru, Kefalet, OyakKesintiTuru,
      MaasaEsasTerfiTarihi, EmekliEsasTerfiTarihi, KidemBaslamaTarihi, EskiUnvan, EskiBrans, EskiSendika;
};

// A person's extra-lesson hours of one period by kind.
struct clsToplam {
  QString KurumID, MebKodu, TCKimlikNo, VergiNo, PersonelEkdersID, PersonelID, Yil, Ay, Gunduz, Gece, HaftaSonu,
      ProgramDisi, Diger;
};

// A person's hours of one extra-lesson type on one day.
struct clsPuantaj {
  QString KurumID, MebKodu, TCKimlikNo, VergiNo, PersonelEkdersID, PersonelID, Yil, Ay, EkdersKodu, Gun, Saat;
};

// How a stored value is made from a field's text.
enum class Donusum {
  Metin,   // the text
  Sayi,    // a number by the amounts' rule; empty or no number gives 0
  Tutar,   // an amount with "." as decimal point; empty gives 0, no number refuses the record
  Tarih,   // yyyy-mm-dd in characters 1-4, 6-7, 9-10; anything else the zero date
};

// One field of a data set: its element, the record's member and the staging column.
template <class Kayit>
struct Alan {
  const char* eleman;     // element name in the file (case-sensitive)
  QString Kayit::*uye;    // member of the record
  const char* sutun;      // staging column; nullptr when the field is not stored
  Donusum donusum;
};

// The field tables, in record-class order.
const QList<Alan<clsKurumlar>>& KurumAlanlari();
const QList<Alan<clsPersonel>>& PersonelAlanlari();
const QList<Alan<clsToplam>>& ToplamAlanlari();
const QList<Alan<clsPuantaj>>& PuantajAlanlari();

// The largest data-set file read (and unpacked from an archive): the service's files of one
// institution are a few megabytes, the day rows of a large school's two periods some twenty.
inline constexpr qint64 kVeriSetiSiniri = 64 * 1024 * 1024;

// The outcome of reading one file.
struct OkumaSonucu {
  bool bozuk = false;       // not well-formed, refused (DOCTYPE) or unreadable
  bool reddedildi = false;  // not read at all: missing, or what lies at its name is not a plain
                            // file of at most kVeriSetiSiniri bytes (hata names it)
  qint64 satir = 0;         // line of the fault
  QString hata;             // the reader's text of the fault
  int kayitSayisi = 0;      // records handed over
  bool durduruldu = false;  // the record sink asked to stop

  // The box of a faulty file: what the reader said, with the file's name and the line; for a file
  // not read, why, naming it.
  QString mesaj(const QString& dosyaAdi) const;
};

// Reads a data-set file of the unpack folder, through the door of the shared folders: a link, a
// FIFO, a device or a folder at its name, or a file over kVeriSetiSiniri, is refused unread. For
// each element named `kayitElemani` the texts of its child elements
// named in `alanlar` (empty for those it lacks) go to `kayit`, in that order, when the record
// ends; `kayit` returns false to stop the reading.
OkumaSonucu VeriSetiOku(const QString& yol, const QString& kayitElemani, const QStringList& alanlar,
                        const std::function<bool(const QStringList& degerler)>& kayit);
// The same over bytes in memory (`ad` names them in messages).
OkumaSonucu VeriSetiOkuBayt(const QByteArray& veri, const QString& kayitElemani, const QStringList& alanlar,
                            const std::function<bool(const QStringList& degerler)>& kayit);

// The typed readers. The personnel reader applies the two length rules: an identity number of
// 10 characters or fewer and a tax number of 4 or fewer are left empty.
OkumaSonucu KurumlarXmlOku(const QString& yol, const std::function<bool(const clsKurumlar&)>& kayit);
OkumaSonucu PersonellerXmlOku(const QString& yol, const std::function<bool(const clsPersonel&)>& kayit);
OkumaSonucu ToplamOku(const QString& yol, const std::function<bool(const clsToplam&)>& kayit);
OkumaSonucu PuantajOku(const QString& yol, const std::function<bool(const clsPuantaj&)>& kayit);

// The date rule: a number over 1900 in characters 1-4, a month 1-12 in 6-7 and a day 1-31 in
// 9-10 give that date; a day its month lacks (31.02), and anything else, give the zero date.
QDate XmlTarihCevir(const QString& metin);
// The zero date of the stored data (30.12.1899).
QDate SifirTarih();
// The amount rule: empty text gives 0; "." is the decimal point ("," is taken as well).
// std::nullopt when the text is no number.
std::optional<Para> XmlTutarCevir(const QString& metin);
// The number rule of the export: its amounts' rule (empty text gives 0, "." is the decimal point,
// "," is taken as well); std::nullopt when the text is no number.
std::optional<double> XmlSayiOku(const QString& metin);
// The same with 0 for a text that is no number.
double XmlSayiCevir(const QString& metin);
// An hours value of the extra-lesson export, read as every hours text of the program is
// (Module_EkDers::SaatMetniOku): a whole number, "." or "," the decimal mark; otherwise why it is
// refused ("boş", "sayı değil", "tam saat değil"), and nothing in `saat`.
struct XmlSaat {
  std::optional<qint64> saat;
  QString red;
};
XmlSaat XmlSaatOku(const QString& metin);
// The level text of a language level: 1 "A1" ... 7 "DC", any other code the empty text.
QString KodHarfKarsiligi(int kod);

}  // namespace WebBordro
