#include "personnel/MotorServisleri.h"

#include <exception>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/Gostergeler.h"
#include "engine/KisiAramalari.h"
#include "engine/KodListeleri.h"
#include "engine/SecimListeleri.h"
#include "engine/SendikaTanimlari.h"
#include "platform/money/DecimalDigits.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Personel::Motor {

namespace db = mvx::db;

namespace {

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

int Gosterge(const Donem& donem, int derece, int kademe) { return MGenel::Gosterge_Bul(donem, derece, kademe); }

int EkGosterge(const Donem& donem, int derece, const QString& unvan) {
  return MGenel::EkGosterge_Bul(donem, derece, unvan.trimmed());
}

bool EmekliEkGostergeFiiliDereceden(const Donem& donem) {
  const auto s = sabitler(donem);
  return s && s->Sb_EmEkGos_FiilDer_Al;
}

const QStringList& IslemKodlari() {
  static const QStringList k = MGenel::IslemKodlari().mid(1);  // without the empty item
  return k;
}

int KadroDurumuIndexBul(const QString& saklanan) { return MGenel::KadroDurumuIndexBul(MGenel::IslemKodlari(), saklanan); }

QString YararlanmaNedeniAdi(int kod) { return MGenel::YararlanmaNedeniAdi(kod); }

int YararlanmaNedeniKodu(const QString& baslik) { return MGenel::YararlanmaNedeniKodu(baslik); }

const QList<int>& YararlanmaNedeniKodlari() {
  static const QList<int> k = [] {
    QList<int> l;
    for (const MGenel::YararlanmaNedeni& y : MGenel::kYararlanmaNedenleri) l << y.kod;
    return l;
  }();
  return k;
}

QString TerfiTuruAciklama(const QString& metin) { return genelmodule::TerfiTuruAciklama(metin); }

bool TerfiPersonelGosterAl(const Donem& donem) { return genelmodule::TerfiPersonelGosterAl(donem); }

bool OtomatikKidemTerfisi(const Donem& donem) {
  const auto s = sabitler(donem);
  return s && s->Sb_Otomatik_Kidem_Terfisi;
}

bool SSK15_14Donemi(const Donem& donem) { return genelmodule::SSK15_14Donemi(donem); }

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

double OzelHizmetPuani(const Donem& donem, int siraNo, int ay) {
  return mvx::money::shortestDouble(genelmodule::OzelHizmetPuani(donem, siraNo, ay));
}

double EgitimTazminatOrani(const Donem& donem, int siraNo, int ay) {
  return mvx::common::degerSayi(genelmodule::EgitimTazminatOrani(donem, siraNo, ay)).value_or(0);
}

QString BankaSubeKodu(const Donem& donem) { return genelmodule::BankaBilgileriniOku(donem, 1).subeKodu.trimmed(); }

void SendikaBilgileriOlustur(const Donem& donem) {
  if (!sutunVar(donem.SabitDb, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_Adi"))) return;
  MGenel::SendikaBilgileriOlustur(donem);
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
