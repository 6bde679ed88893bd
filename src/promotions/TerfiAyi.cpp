#include "promotions/TerfiAyi.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"

namespace Terfi {

namespace {

QString unvanAnahtari(const QString& unvan) { return INFRA::UpperTr(unvan.trimmed()); }

QHash<int, AdliyeTavanlari> adliyeOku(const mvx::db::Database& db) {
  QHash<int, AdliyeTavanlari> l;
  if (!mvx::db::columnExists(db, QStringLiteral("Sabit_Bilgiler"), QStringLiteral("Sb_AdliyeTavani"))) return l;
  for (mvx::db::Cursor c = db.query(
           QStringLiteral("SELECT Sb_Ay, Sb_AdliyeTavani, Sb_AdliyeVergiTavani FROM Sabit_Bilgiler ORDER BY rowid"));
       c.next();) {
    const int ay = c.value(0).toInt();
    if (!l.contains(ay)) l.insert(ay, {MGenel::NullToCurrency(c.value(1)), MGenel::NullToCurrency(c.value(2))});
  }
  return l;
}

}  // namespace

QHash<int, Katsayi> KatsayilariOku(const mvx::db::Database& sabitDb) {
  QHash<int, Katsayi> l;
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral(
           "SELECT Yil, Ay, MaasKatsayisi, IsGucluguKatsayisi, EmekliDevletOrani, EmekliKisiOrani "
           "FROM TerfiKatsayilari ORDER BY rowid"));
       c.next();) {
    const int anahtar = int(MGenel::NullToDouble(c.value(0))) * 100 + int(MGenel::NullToDouble(c.value(1)));
    if (l.contains(anahtar)) continue;  // the first row is the one a query finds
    l.insert(anahtar, {MGenel::NullToDouble(c.value(2)), MGenel::NullToDouble(c.value(3)),
                       MGenel::NullToCurrency(c.value(4)), MGenel::NullToCurrency(c.value(5))});
  }
  return l;
}

TerfiAyi TerfiAyi::yukle(const Donem& donem) {
  TerfiAyi a;
  a.Ay = donem.Ay;
  a.Yil = donem.yil();
  a.GorevGrubu = donem.GorevGrubu;
  a.ProgramYolu = donem.ProgramYolu;
  a.KurumNo = donem.KurumNo;
  a.bordro_ = donem.BordroDb;
  a.sabit_ = donem.SabitDb;
  const mvx::db::Database& db = donem.BordroDb;
  if (std::optional<Sabitler::SabitBilgileri> s = Sabitler::SabitBilgileriOku(db, donem.Ay)) {
    a.SabitVar = true;
    a.Sabit.elle() = std::move(*s);
  }
  a.Vergi = Hesaplama::GelirVergisiDilimleriniYukle(db, donem.Ay);
  a.gostergeler_ = Sabitler::GostergeleriOku(db, donem.Ay);
  a.unvanlar_ = Hesaplama::UnvanTazminatlari::oku(db, donem.Ay);
  for (mvx::db::Cursor c = db.query(
           QStringLiteral("SELECT Sb_Taz_Sira, Sb_Tazminat_Adi, Sb_Taz_Tip, Sb_EmKes_Yok FROM Sabit_Tazminat_Isimleri "
                          "WHERE Sb_Ay = ? ORDER BY rowid"),
           {donem.Ay});
       c.next();) {
    const int sira = c.value(0).toInt();
    if (sira < 2 || sira > 10 || a.Tazminatlar[size_t(sira)].Var) continue;
    a.Tazminatlar[size_t(sira)] = {true, MGenel::NullToTrimmedString(c.value(1)),
                                   MGenel::NullToTrimmedString(c.value(2)), MGenel::NullToBoolean(c.value(3))};
  }
  for (mvx::db::Cursor c = db.query(
           QStringLiteral("SELECT Sb_Baslangic_EkGosterge, Sb_Bitis_EkGosterge, Sb_Emekli_Taz_Oran "
                          "FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay = ? ORDER BY rowid"),
           {donem.Ay});
       c.next();)
    a.EmekliTazminatOranlari.push_back({MGenel::NullToDouble(c.value(0)), MGenel::NullToDouble(c.value(1)),
                                        double(float(MGenel::NullToDouble(c.value(2)))), Para()});
  for (mvx::db::Cursor c = db.query(
           QStringLiteral("SELECT Sb_Baslangic_EkGosterge, Sb_Bitis_EkGosterge, Sb_Tutar "
                          "FROM Sabit_Lojman_Tazminatlari WHERE Sb_Ay = ? ORDER BY Sb_Key, rowid"),
           {donem.Ay});
       c.next();)
    a.LojmanTazminatlari.push_back(
        {MGenel::NullToDouble(c.value(0)), MGenel::NullToDouble(c.value(1)), 0, MGenel::NullToCurrency(c.value(2))});
  a.Katsayilar = KatsayilariOku(donem.SabitDb);
  if (mvx::db::tableExists(donem.SabitDb, QStringLiteral("SozlesmeYilOranlari")))
    for (mvx::db::Cursor c = donem.SabitDb.query(
             QStringLiteral("SELECT Baslangic, Bitis, Oran FROM SozlesmeYilOranlari ORDER BY Sira, rowid"));
         c.next();)
      a.sozlesmeBantlari_.push_back(
          {MGenel::NullToDouble(c.value(0)), MGenel::NullToDouble(c.value(1)), MGenel::NullToDouble(c.value(2))});
  a.adliye_ = adliyeOku(db);
  return a;
}

qint32 TerfiAyi::Gosterge(int derece, int kademe) const {
  if (derece < 1 || derece > Sabitler::kDereceSayisi || kademe < 1 || kademe > Sabitler::kKademeSayisi) return 0;
  return gostergeler_[size_t(derece - 1)][size_t(kademe - 1)];
}

qint32 TerfiAyi::EkGosterge(int derece, const QString& unvan) const {
  if (unvan.trimmed().isEmpty() || derece == 0) return 0;
  const auto satir = unvanlar_.bul(unvan.trimmed(), 1, derece);
  return satir ? qint32(roundToLongBankers(satir->Sb_Puan)) : 0;
}

std::optional<MGenel::UnvanTazminati> TerfiAyi::UnvanTazminati(const QString& unvan, int sira, int derece) const {
  return unvanlar_.bul(unvan.trimmed(), sira, derece);
}

std::optional<Katsayi> TerfiAyi::KatsayiBul(int yil, int ay) const {
  const auto it = Katsayilar.constFind(yil * 100 + ay);
  if (it == Katsayilar.constEnd()) return std::nullopt;
  return *it;
}

float TerfiAyi::EmekliTazminatOraniBul(qint32 ekGosterge) const {
  for (const EkGostergeBandi& b : EmekliTazminatOranlari)
    if (b.Baslangic <= ekGosterge && ekGosterge <= b.Bitis) return float(b.Oran);
  return 0;
}

std::optional<Para> TerfiAyi::LojmanTutari(double ekGosterge) const {
  for (const EkGostergeBandi& b : LojmanTazminatlari)
    if (b.Baslangic <= ekGosterge && ekGosterge <= b.Bitis) return b.Tutar;
  return std::nullopt;
}

float TerfiAyi::SozlesmePuani(const QString& unvan) const {
  const QString anahtar = unvanAnahtari(unvan);
  if (const auto it = sozlesmePuanlari_.constFind(anahtar); it != sozlesmePuanlari_.constEnd()) return *it;
  float puan = 0;
  if (!unvan.trimmed().isEmpty())
    puan = float(MGenel::NullToDouble(sabit_.lookup(
        QStringLiteral("SELECT SozlesmeliPersonelPuani FROM GorevTanimlari WHERE GorevGrubu = ? AND GorevKodu = ?"),
        {GorevGrubu.trimmed().toInt(), unvan.trimmed()})));
  sozlesmePuanlari_.insert(anahtar, puan);
  return puan;
}

double TerfiAyi::SozlesmeYilOrani(double kidemYili) const {
  double oran = 0;
  for (const SozlesmeBandi& b : sozlesmeBantlari_)
    if (b.bas <= kidemYili && kidemYili <= b.bit) oran = b.oran;
  return oran;
}

AdliyeTavanlari TerfiAyi::Adliye(int yil, int ay) const {
  AdliyeTavanlari t = adliye_.value(ay);
  if (yil != Yil - 1) return t;
  if (!gecenYilAdliye_) {
    gecenYilAdliye_.emplace();
    if (const std::optional<QString> yol = genelmodule::BordroDbBul(ProgramYolu, KurumNo, Yil - 1)) {
      mvx::db::ScopedDatabase gecen(QStringLiteral("TerfiGecenYil-%1").arg(quintptr(this)), *yol,
                                    mvx::db::OpenMode::ReadOnly);
      *gecenYilAdliye_ = adliyeOku(gecen.db());
    }
  }
  if (const auto it = gecenYilAdliye_->constFind(ay); it != gecenYilAdliye_->constEnd()) t = *it;
  return t;
}

}  // namespace Terfi
