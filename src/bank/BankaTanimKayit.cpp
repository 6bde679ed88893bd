#include "bank/BankaTanimKayit.h"

#include <QHash>
#include <QUuid>

#include "bank/DisketYazici.h"
#include "common/Hata.h"
#include "common/Iban.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Banka {

namespace {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;

const QString kBankaRutini = QStringLiteral("Form_BankaTanimlamalari:Kaydet");
const QString kSubeRutini = QStringLiteral("frmBankaSubeleri:CmdSave");
const QString kKurumRutini = QStringLiteral("frmKurumBankalari:CmdSave");

// A whole number of digits (blanks around allowed); std::nullopt otherwise.
std::optional<qint64> tamSayi(const QString& metin) {
  const QString s = metin.trimmed();
  if (s.isEmpty() || s.size() > 9) return std::nullopt;
  for (QChar c : s)
    if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
  return s.toLongLong();
}

QString kullanimMetni(const KurumKullanimi& k) {
  QStringList satirlar;
  if (!k.kurumlar.isEmpty()) satirlar << QStringLiteral("Kullanan kurumlar: ") + k.kurumlar.join(QStringLiteral(", "));
  if (!k.okunamayanlar.isEmpty())
    satirlar << QStringLiteral("Okunamayan veritabanları: ") + k.okunamayanlar.join(QStringLiteral(", "));
  return satirlar.join(u'\n');
}

}  // namespace

// ---- banks ----------------------------------------------------------------------------------------

QList<BankaKaydi> BankaSatirlariniDenetle(const QList<BankaSatiri>& satirlar) {
  QList<BankaKaydi> l;
  QHash<int, int> satirOf;
  for (int i = 0; i < satirlar.size(); ++i) {
    const BankaSatiri& s = satirlar.at(i);
    if (s.bos()) continue;
    const int no = i + 1;
    const QString kodu = s.kodu.trimmed(), adi = s.adi.trimmed(), dosya = s.dosyaAdi.trimmed();
    if (kodu.isEmpty())
      throw IsHatasi(QStringLiteral("%1. satırda banka kodu yok. Bir satırın kodu ve adı birlikte girilmelidir.").arg(no),
                     kBankaRutini);
    const std::optional<qint64> kod = tamSayi(kodu);
    if (!kod || *kod < 1 || *kod > 9999)
      throw IsHatasi(QStringLiteral("%1. satırdaki banka kodu (%2) 1 ile 9999 arasında bir tam sayı olmalıdır.")
                         .arg(no)
                         .arg(kodu),
                     kBankaRutini);
    if (adi.isEmpty())
      throw IsHatasi(QStringLiteral("%1. satırda banka adı yok. Bir satırın kodu ve adı birlikte girilmelidir.").arg(no),
                     kBankaRutini);
    if (!dosya.isEmpty() && !DuzDosyaAdiMi(dosya))
      throw IsHatasi(QStringLiteral("%1. satırdaki dosya adı (%2) yalnız harf, rakam, \".\", \"_\" ve \"-\" içerebilir.")
                         .arg(no)
                         .arg(dosya),
                     kBankaRutini);
    if (satirOf.contains(int(*kod)))
      throw IsHatasi(QStringLiteral("%1 banka kodu birden çok satırda var (%2. ve %3. satırlar).")
                         .arg(*kod)
                         .arg(satirOf.value(int(*kod)))
                         .arg(no),
                     kBankaRutini);
    satirOf.insert(int(*kod), no);
    l.append({int(*kod), adi, dosya});
  }
  return l;
}

KurumKullanimi KurumBankasiKullanimi(const mvx::db::Database& sabitDb, const QString& programYolu, int yil,
                                     const QString& sutun, const QVariant& deger) {
  const QString alan = sutun == u"BankaKodu" ? QStringLiteral("BankaKodu") : QStringLiteral("BankaSubeSiraNo");
  KurumKullanimi k;
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo"));
       c.next();) {
    const int kurumNo = int(NullToCurrency(c.value(0)).toLongBankers());
    const QString ad = QStringLiteral("%1-%2").arg(kurumNo).arg(NullToTrimmedString(c.value(1)));
    const std::optional<QString> yol = genelmodule::BordroDbBul(programYolu, kurumNo, yil);
    if (!yol) continue;
    try {
      const mvx::db::ScopedDatabase db(QStringLiteral("BankaKullanimi_") + QUuid::createUuid().toString(QUuid::Id128),
                                       *yol, mvx::db::OpenMode::ReadOnly);
      if (!mvx::db::tableExists(db.db(), QStringLiteral("Sabit_BankaBilgileri"))) continue;
      if (db.db().lookup(QStringLiteral("SELECT 1 FROM Sabit_BankaBilgileri WHERE %1 = ?").arg(alan), {deger}).isValid())
        k.kurumlar << ad;
    } catch (const std::exception&) {
      k.okunamayanlar << ad;
    }
  }
  return k;
}

QString BankaSilinemezNedeni(const mvx::db::Database& sabitDb, int kodu, const QString& programYolu, int yil) {
  if (sabitDb.lookup(QStringLiteral("SELECT 1 FROM BankaSubeleri WHERE BankaKodu = ?"), {kodu}).isValid())
    return QStringLiteral("Bu bankaya ait şubeler var. Bankayı silebilmek için önce şubelerini silmeniz gerekmektedir.");
  if (const auto desen = DisketDeseniOku(sabitDb, kodu)) {
    const bool ogeli = !desen->kurumFormati.trimmed().isEmpty() || !desen->kurumFormati2.trimmed().isEmpty() ||
                       !desen->personelFormati.trimmed().isEmpty() || !desen->sonucFormati.trimmed().isEmpty();
    if (ogeli)
      return QStringLiteral("Bu bankanın dosya formatı tanımlı. Bankayı silebilmek için önce dosya formatını "
                            "temizleyip kaydetmeniz gerekmektedir.");
  }
  const KurumKullanimi k = KurumBankasiKullanimi(sabitDb, programYolu, yil, QStringLiteral("BankaKodu"), kodu);
  if (!k.bos())
    return QStringLiteral("Bu banka, kurum bankası olarak seçilmiş. Silebilmek için önce kurum bankasını iptal "
                          "etmeniz gerekmektedir.\n") +
           kullanimMetni(k);
  return {};
}

void BankalariKaydet(const mvx::db::Database& sabitDb, const QList<BankaSatiri>& satirlar, const QString& programYolu,
                     int yil) {
  const QList<BankaKaydi> yeni = BankaSatirlariniDenetle(satirlar);
  QList<int> kalan;
  for (const BankaKaydi& b : yeni) kalan << b.kodu;
  QList<int> giden;
  for (const BankaKaydi& b : BankalariOku(sabitDb)) {
    if (kalan.contains(b.kodu)) continue;
    const QString neden = BankaSilinemezNedeni(sabitDb, b.kodu, programYolu, yil);
    if (!neden.isEmpty())
      throw IsHatasi(QStringLiteral("%1 kodlu banka (%2) listeden çıkarılamaz.\n").arg(b.kodu).arg(b.adi) + neden,
                     kBankaRutini);
    giden << b.kodu;
  }
  mvx::db::UnitOfWork is(sabitDb);
  sabitDb.execute(QStringLiteral("DELETE FROM Bankalar"));
  for (const BankaKaydi& b : yeni)
    sabitDb.execute(QStringLiteral("INSERT INTO Bankalar (BankaKodu, BankaAdi, BankaDisketDosyaAdi) VALUES (?, ?, ?)"),
                    {b.kodu, b.adi, b.dosyaAdi});
  for (int kodu : giden)
    sabitDb.execute(QStringLiteral("DELETE FROM DisketKayitDesenleri WHERE Dsc_BankaNo = ?"), {kodu});
  is.commit();
}

QList<BankaKaydi> SablonBankalari() {
  const std::optional<QString> yol = genelmodule::SablonBul(QStringLiteral("SABIT.MDX"));
  if (!yol) throw IsHatasi(QStringLiteral("Varsayılan bankaların alınacağı şablon dosyası (SABIT.MDX) bulunamadı."));
  const mvx::db::ScopedDatabase sablon(QStringLiteral("BankaSablonu_") + QUuid::createUuid().toString(QUuid::Id128),
                                       *yol, mvx::db::OpenMode::ReadOnly);
  if (!mvx::db::tableExists(sablon.db(), QStringLiteral("Bankalar"))) return {};
  return BankalariOku(sablon.db());
}

// ---- branches -------------------------------------------------------------------------------------

int SubeNoOku(const QString& metin) {
  const std::optional<qint64> n = tamSayi(metin);
  return n && *n <= 2147483647 ? int(*n) : 0;
}

qint32 SonrakiBosSubeNo(const mvx::db::Database& sabitDb) {
  return qint32(NullToCurrency(sabitDb.lookup(QStringLiteral("SELECT MAX(BankaSiraNo) FROM BankaSubeleri")))
                    .toLongBankers()) +
         1;
}

std::optional<SubeKaydi> OncekiSube(const mvx::db::Database& sabitDb, qint32 no) {
  const QVariant v = sabitDb.lookup(QStringLiteral("SELECT MAX(BankaSiraNo) FROM BankaSubeleri WHERE BankaSiraNo < ?"), {no});
  if (v.isNull() || !v.isValid()) return std::nullopt;
  return SubeOku(sabitDb, qint32(NullToCurrency(v).toLongBankers()));
}

std::optional<SubeKaydi> SonrakiSube(const mvx::db::Database& sabitDb, qint32 no) {
  const QVariant v = sabitDb.lookup(QStringLiteral("SELECT MIN(BankaSiraNo) FROM BankaSubeleri WHERE BankaSiraNo > ?"), {no});
  if (v.isNull() || !v.isValid()) return std::nullopt;
  return SubeOku(sabitDb, qint32(NullToCurrency(v).toLongBankers()));
}

void SubeKaydet(const mvx::db::Database& sabitDb, const SubeKaydi& s) {
  if (s.siraNo < 1 || s.siraNo > kEnBuyukSubeNo)
    throw IsHatasi(QStringLiteral("Şube sıra numarası 1 ile %1 arasında olmalıdır.").arg(kEnBuyukSubeNo), kSubeRutini);
  if (s.bankaAdi.trimmed().isEmpty() || s.bankaKodu <= 0) throw IsHatasi(kBankaAdiSeciniz, kSubeRutini);
  if (s.subesi.trimmed().isEmpty()) throw IsHatasi(QStringLiteral("Lütfen banka şubesini giriniz."), kSubeRutini);
  const mvx::db::Params degerler{s.bankaKodu,        s.bankaAdi.trimmed(),          s.subesi.trimmed(),
                                 s.subeKodu.trimmed(), s.saymanlikSubeKodu.trimmed(), s.emailAdresi.trimmed(),
                                 s.siraNo};
  mvx::db::UnitOfWork is(sabitDb);
  if (SubeOku(sabitDb, s.siraNo))
    sabitDb.execute(QStringLiteral("UPDATE BankaSubeleri SET BankaKodu = ?, BankaAdi = ?, BankaSubesi = ?, BankaSubeKodu = ?, "
                                   "BankaSaymanlikSubeKodu = ?, BankaEmailAdresi = ? WHERE BankaSiraNo = ?"),
                    degerler);
  else
    sabitDb.execute(QStringLiteral("INSERT INTO BankaSubeleri (BankaKodu, BankaAdi, BankaSubesi, BankaSubeKodu, "
                                   "BankaSaymanlikSubeKodu, BankaEmailAdresi, BankaSiraNo) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    degerler);
  is.commit();
}

void SubeSil(const mvx::db::Database& sabitDb, qint32 no, const QString& programYolu, int yil) {
  const KurumKullanimi k = KurumBankasiKullanimi(sabitDb, programYolu, yil, QStringLiteral("BankaSubeSiraNo"), no);
  if (!k.bos())
    throw IsHatasi(QStringLiteral("Bu banka, kurum bankası olarak seçilmiş. Silebilmek için önce kurum bankasını iptal "
                                  "etmeniz gerekmektedir.\n") +
                       kullanimMetni(k),
                   QStringLiteral("frmBankaSubeleri:CmdDelete"));
  sabitDb.execute(QStringLiteral("DELETE FROM BankaSubeleri WHERE BankaSiraNo = ?"), {no});
}

// ---- the institution's banks -----------------------------------------------------------------------

bool KurumBankaNoGecerli(const QString& metin) { return metin == u"1" || metin == u"2"; }

void KurumBankasiKaydet(const mvx::db::Database& bordroDb, const KurumBankasi& b) {
  if (b.siraNo != 1 && b.siraNo != 2) throw IsHatasi(kKurumBankaNoMesaji, kKurumRutini);
  if (b.bankaAdi.trimmed().isEmpty()) throw IsHatasi(QStringLiteral("Lütfen banka adını seçiniz."), kKurumRutini);
  // The account: the bank's own account number or a valid IBAN, kept in its one form ("tr05 0001
  // ..." as "TR050001..."); an older stored account stays until it is changed.
  const std::optional<KurumBankasi> kayitli = KurumBankasiOku(bordroDb, b.siraNo);
  if (const QString hata = Iban::HesapGirisHatasi(QStringLiteral("Kurum Hesap No"), b.kurumHesapNo,
                                                  kayitli ? kayitli->kurumHesapNo : QString());
      !hata.isEmpty())
    throw IsHatasi(hata, kKurumRutini);
  const mvx::db::Params degerler{b.bankaAdi.trimmed(),  b.subesi.trimmed(),
                                 b.subeKodu.trimmed(),  Iban::SaklananBicim(b.kurumHesapNo),
                                 b.firmaKodu.trimmed(), b.bankaKodu,
                                 b.subeSiraNo,          b.siraNo};
  mvx::db::UnitOfWork is(bordroDb);
  if (kayitli)
    bordroDb.execute(QStringLiteral("UPDATE Sabit_BankaBilgileri SET BankaAdi = ?, BankaSubesi = ?, BankaSubeKodu = ?, "
                                    "BankaKurumHesapNo = ?, BankaFirmaKodu = ?, BankaKodu = ?, BankaSubeSiraNo = ? "
                                    "WHERE BankaSiraNo = ?"),
                     degerler);
  else
    bordroDb.execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaAdi, BankaSubesi, BankaSubeKodu, "
                                    "BankaKurumHesapNo, BankaFirmaKodu, BankaKodu, BankaSubeSiraNo, BankaSiraNo) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     degerler);
  is.commit();
}

void KurumBankasiSil(const mvx::db::Database& bordroDb, int no) {
  if (!KurumBankasiOku(bordroDb, no)) throw IsHatasi(kKurumBankasiYok, QStringLiteral("frmKurumBankalari:CmdDelete"));
  bordroDb.execute(QStringLiteral("DELETE FROM Sabit_BankaBilgileri WHERE BankaSiraNo = ?"), {no});
}

}  // namespace Banka
