#include "personnel/MotorServisleri.h"

#include <exception>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Personel::Motor {

namespace db = mvx::db;

namespace {

const QString kGostergeRutin = QStringLiteral("General:Gosterge_Bul");

bool sutunVar(const db::Database& d, const QString& tablo, const QString& sutun) {
  const auto t = db::readTable(d, tablo);
  return t && t->column(sutun);
}

Para toplam(const db::Database& d, const QString& sql, const db::Params& p) {
  return MGenel::NullToCurrency(d.lookup(sql, p));
}

std::optional<Sabitler::SabitBilgileri> sabitler(const Donem& donem) {
  try {
    return Sabitler::SabitBilgileriOku(donem.BordroDb, donem.Ay);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

int Gosterge(const Donem& donem, int derece, int kademe) {
  try {
    return int(MGenel::NullToCurrency(
                   donem.BordroDb.lookup(QStringLiteral("SELECT Sb_Gosterge FROM Sabit_Gosterge_EkGosterge WHERE "
                                                        "Sb_Tipi = 'NORMAL1' AND Sb_Derece = ? AND Sb_Kademe = ? "
                                                        "AND Sb_Ay = ? LIMIT 1"),
                                         {derece, kademe, donem.Ay}))
                   .toDouble());
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kGostergeRutin);
  }
}

int EkGosterge(const Donem& donem, int derece, const QString& unvan) {
  const QString u = unvan.trimmed();
  if (u.isEmpty() || derece == 0) return 0;
  try {
    return int(MGenel::NullToCurrency(
                   donem.BordroDb.lookup(QStringLiteral("SELECT Sb_Puan FROM Sabit_UnvanTazminat_Bilgileri WHERE "
                                                        "Sb_Ay = ? AND TRIM(Sb_Unvan) = ? COLLATE TR AND "
                                                        "Sb_Taz_Sira = 1 AND Sb_Derece = ? LIMIT 1"),
                                         {donem.Ay, u, derece}))
                   .toDouble());
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kGostergeRutin);
  }
}

bool EmekliEkGostergeFiiliDereceden(const Donem& donem) {
  const auto s = sabitler(donem);
  return s && s->Sb_EmEkGos_FiilDer_Al;
}

const QStringList& IslemKodlari() {
  static const QStringList k{QStringLiteral("01-İşe İlk Başlama"),
                             QStringLiteral("02-İşten Ayrılma"),
                             QStringLiteral("03-Naklen Başka Bir Kuruma Geçme"),
                             QStringLiteral("04-Ücretsiz İzine Ayrılma"),
                             QStringLiteral("05-Askere Gitmek İçin Ayrılma"),
                             QStringLiteral("06-Açığa Alınma"),
                             QStringLiteral("07-Terfi"),
                             QStringLiteral("08-Ücretsiz İzin Dönüşü"),
                             QStringLiteral("09-Bilgi Girişi/Değişiklikler")};
  return k;
}

int KadroDurumuIndexBul(const QString& saklanan) {
  if (saklanan.trimmed().isEmpty()) return 0;
  const QString t = saklanan.trimmed();
  if (t == QStringLiteral("A (Açıkta)")) return 6;
  if (t == QStringLiteral("İ (İzinli)")) return 4;
  if (t == QStringLiteral("S (Asker)")) return 5;
  const int i = IslemKodlari().indexOf(saklanan);
  return i >= 0 ? i + 1 : 0;
}

namespace {
struct Yararlanma {
  int kod;
  const char* ad;
};
const Yararlanma kYararlanma[] = {{20, "Kendisi"},           {21, "Eşi"},
                                  {22, "19 yaş küçük çocuk"}, {24, "25 yaş küçük çocuk"},
                                  {25, "Muhtaç Çocuklar"},    {26, "Malul Çocuk"},
                                  {27, "Bakmakla Yük.Anne"},  {28, "Bakmakla Yük.Baba"},
                                  {29, "Özürlü çocuk"},       {43, "Gazi"},
                                  {44, "Şehit"}};
}  // namespace

QString YararlanmaNedeniAdi(int kod) {
  for (const Yararlanma& y : kYararlanma)
    if (y.kod == kod) return QString::fromUtf8(y.ad);
  return {};
}

int YararlanmaNedeniKodu(const QString& baslik) {
  for (const Yararlanma& y : kYararlanma)
    if (baslik == QString::fromUtf8(y.ad)) return y.kod;
  return 0;
}

const QList<int>& YararlanmaNedeniKodlari() {
  static const QList<int> k = [] {
    QList<int> l;
    for (const Yararlanma& y : kYararlanma) l << y.kod;
    return l;
  }();
  return k;
}

QString TerfiTuruAciklama(const QString& metin) {
  static const QStringList harfler{QStringLiteral("T"), QStringLiteral("H"), QStringLiteral("K"), QStringLiteral("E")};
  static const QStringList adlar{QStringLiteral("T (Derece ve Kademe Terfisi)"),
                                 QStringLiteral("H (Derece/Kademe, Kıdem Terfisi)"),
                                 QStringLiteral("K (Kıdem Terfisi)"), QStringLiteral("E (Müktesep Terfisi)")};
  const QString t = metin.trimmed();
  if (const int i = harfler.indexOf(t); i >= 0) return adlar.at(i);
  if (const int i = adlar.indexOf(t); i >= 0) return harfler.at(i);
  return {};
}

bool TerfiPersonelGosterAl(const Donem& donem) {
  const auto s = sabitler(donem);
  return s && s->Sb_Terfi_Per_Goster;
}

bool OtomatikKidemTerfisi(const Donem& donem) {
  const auto s = sabitler(donem);
  return s && s->Sb_Otomatik_Kidem_Terfisi;
}

bool SSK15_14Donemi(const Donem& donem) {
  const auto s = sabitler(donem);
  return s && !s->Sb_SSKAylikHesapla;
}

Para KumulatifMatrahBul(const Donem& donem, int siraNo, int ay, bool dahil) {
  const db::Database& d = donem.BordroDb;
  const int son = qMin(dahil ? ay : ay - 1, 12);
  Para t;
  if (sutunVar(d, QStringLiteral("Ekders_Hesaplari"), QStringLiteral("GelirVergisiMatrahi"))) {
    t += toplam(d, QStringLiteral("SELECT SUM(GelirVergisiMatrahi) FROM Ekders_Hesaplari WHERE Per_Sira_No = ? "
                                  "AND Per_Ay <= ?"),
                {siraNo, son});
    if (SSK15_14Donemi(donem) && son > 6)
      t += toplam(d, QStringLiteral("SELECT SUM(GelirVergisiMatrahi) FROM Ekders_Hesaplari WHERE Per_Sira_No = ? "
                                    "AND Per_Ay = 98"),
                  {siraNo});
  }
  if (sutunVar(d, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_GV_Matrahi"))) {
    const QString tur = sutunVar(d, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_TerfiiKodu"))
                            ? QStringLiteral(" AND Per_TerfiiKodu IN ('H', 'E', 'K', 'T')")
                            : QString();
    const Para p = toplam(d, QStringLiteral("SELECT SUM(Per_GV_Matrahi) FROM Personel_Terfii WHERE Per_Sira_No = ? "
                                            "AND Per_Ay <= ?") + tur,
                          {siraNo, son});
    if (p > Para()) t += p;
  }
  t += toplam(d, QStringLiteral("SELECT SUM(Per_AylikGVmatrahi) FROM Personel_Kistel WHERE Per_Sira_No = ? AND "
                                "Per_Ay <= ?"),
              {siraNo, son});
  if (sutunVar(d, QStringLiteral("Sabit_Fark_Bilgileri"), QStringLiteral("Sb_Fark_Ay")))
    t += toplam(d, QStringLiteral("SELECT SUM(Per_AylikGVmatrahi) FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? "
                                  "AND Per_Ay > 12 AND Per_Ay < 23 AND Per_Ay IN (SELECT Sb_Fark_Ay + 12 FROM "
                                  "Sabit_Fark_Bilgileri WHERE Sb_Ay <= ?)"),
                {siraNo, son});
  t += toplam(d, QStringLiteral("SELECT SUM(IFNULL(Per_EkMatrah_Plus, 0) - IFNULL(Per_EkMatrah_Minus, 0)) FROM "
                                "Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay <= ?"),
              {siraNo, ay});
  if (sutunVar(d, QStringLiteral("Personel_FazlaMesai"), QStringLiteral("Per_Ay")))
    t += toplam(d, QStringLiteral("SELECT SUM(CDBL(vergiMatrahi)) FROM Personel_FazlaMesai WHERE Per_No = ? AND "
                                  "Per_Ay <= ?"),
                {siraNo, son});
  t += toplam(d, QStringLiteral("SELECT SUM(Per_AylikGVmatrahi) FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND "
                                "Per_Ay <= ?"),
              {siraNo, son});
  return t.roundHalfAwayFromZero(2);
}

namespace {
double unvanOrani(const Donem& donem, int siraNo, int ay, int sira) {
  const db::Database& d = donem.BordroDb;
  db::Cursor c = d.query(
      QStringLiteral("SELECT Per_Gorev, Per_Derece FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"),
      {siraNo, ay});
  if (!c.next()) return 0;
  const QString unvan = MGenel::NullToTrimmedString(c.value(0)).left(20).trimmed();
  const int derece = int(MGenel::NullToCurrency(c.value(1)).toDouble());
  return mvx::common::degerSayi(d.lookup(QStringLiteral("SELECT Sb_Oran FROM Sabit_UnvanTazminat_Bilgileri WHERE "
                                                        "Sb_Ay = ? AND TRIM(Sb_Unvan) = ? COLLATE TR AND "
                                                        "Sb_Taz_Sira = ? AND Sb_Derece = ? LIMIT 1"),
                                         {ay, unvan, sira, derece}))
      .value_or(0);
}
}  // namespace

double OzelHizmetPuani(const Donem& donem, int siraNo, int ay) { return unvanOrani(donem, siraNo, ay, 4); }
double EgitimTazminatOrani(const Donem& donem, int siraNo, int ay) { return unvanOrani(donem, siraNo, ay, 3); }

QString BankaSubeKodu(const Donem& donem) {
  const db::Database& d = donem.BordroDb;
  if (!sutunVar(d, QStringLiteral("Sabit_BankaBilgileri"), QStringLiteral("BankaSubeKodu"))) return {};
  return MGenel::NullToTrimmedString(
      d.lookup(QStringLiteral("SELECT BankaSubeKodu FROM Sabit_BankaBilgileri ORDER BY rowid LIMIT 1")));
}

void SendikaBilgileriOlustur(const Donem& donem) {
  const db::Database& s = donem.SabitDb;
  if (!sutunVar(s, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_Adi"))) return;
  if (s.lookup(QStringLiteral("SELECT 1 FROM Sendika_Bilgileri LIMIT 1")).isValid()) return;
  QStringList adlar;
  for (db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT DISTINCT TRIM(Per_Sendika_Adi) FROM Personel_Genel WHERE TRIM(IFNULL(Per_Sendika_Adi, "
                          "'')) <> '' ORDER BY 1"));
       c.next();)
    if (!adlar.contains(c.value(0).toString(), Qt::CaseInsensitive)) adlar << c.value(0).toString();
  const bool kodVar = sutunVar(s, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_Kodu"));
  db::UnitOfWork is(s);
  int kod = 0;
  for (const QString& ad : adlar) {
    if (kodVar)
      s.execute(QStringLiteral("INSERT INTO Sendika_Bilgileri (Sendika_Kodu, Sendika_Adi) VALUES (?, ?)"), {++kod, ad});
    else
      s.execute(QStringLiteral("INSERT INTO Sendika_Bilgileri (Sendika_Adi) VALUES (?)"), {ad});
  }
  is.commit();
}

QStringList SendikaAdlari(const Donem& donem) {
  QStringList adlar;
  const db::Database& s = donem.SabitDb;
  if (!sutunVar(s, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_Adi"))) return adlar;
  const QString sira = sutunVar(s, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_Kodu"))
                           ? QStringLiteral("Sendika_Kodu")
                           : QStringLiteral("rowid");
  for (db::Cursor c = s.query(QStringLiteral("SELECT Sendika_Adi FROM Sendika_Bilgileri ORDER BY ") + sira); c.next();)
    adlar << MGenel::NullToTrimmedString(c.value(0));
  return adlar;
}

}  // namespace Personel::Motor
