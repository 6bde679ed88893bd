#include "engine/AySabitleriYukleme.h"

#include <exception>
#include <utility>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/AsgariUcretIstisnasi.h"
#include "engine/Icra.h"
#include "engine/KesintiVerileri.h"
#include "engine/MotorOkuyuculari.h"
#include "engine/MotorSemasi.h"
#include "engine/OdemeRakamlari.h"
#include "platform/db/Schema.h"

namespace Hesaplama {

VergiDilimleri GelirVergisiDilimleriniYukle(const mvx::db::Database& db, int ay) {
  VergiDilimleri v;
  for (const Sabitler::GelirVergisiDilimi& d : Sabitler::GelirVergisiDilimleriOku(db, ay))
    v.Dilimler.push_back({d.Sb_Bitis, d.Sb_Yuzde});
  // Ascending by upper bound; a bound of 0 (the open top bracket) goes to the end.
  std::vector<VergiDilimi>& l = v.Dilimler;
  for (size_t i = 0; i + 1 < l.size(); ++i)
    for (size_t j = i + 1; j < l.size(); ++j)
      if (l[i].Sinir.isZero() || (!l[j].Sinir.isZero() && l[j].Sinir < l[i].Sinir)) std::swap(l[i], l[j]);
  v.VergiDilimleriYok = l.empty();
  return v;
}

std::array<qint32, 2> SendikaKodlariniOku(const mvx::db::Database& sabitDb) {
  std::array<qint32, 2> kodlar{};
  // A shared database whose union table has no codes yet defines no union.
  if (!mvx::db::columnExists(sabitDb, QStringLiteral("Sendika_Bilgileri"), QStringLiteral("Sendika_Kodu"))) return kodlar;
  size_t i = 0;
  for (mvx::db::Cursor c = sabitDb.query(
           QStringLiteral("SELECT Sendika_Kodu FROM Sendika_Bilgileri ORDER BY Sendika_Kodu LIMIT 2"));
       c.next();)
    kodlar[i++] = qint32(MGenel::NullToCurrency(c.value(0)).toLongBankers());
  return kodlar;
}

namespace {
// Item and grade of a title's row (both below 1000 in any month).
int siraDerece(int sira, int derece) { return sira * 1000 + derece; }
}  // namespace

UnvanTazminatlari UnvanTazminatlari::oku(const mvx::db::Database& db, int ay) {
  UnvanTazminatlari t;
  for (mvx::db::Cursor c = db.query(
           QStringLiteral("SELECT Sb_Unvan, Sb_Taz_Sira, Sb_Derece, Sb_Puan, Sb_Oran, Sb_Tutar "
                          "FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = ? ORDER BY rowid"),
           {ay});
       c.next();) {
    t.ekle(c.value(0).toString(), c.value(1).toInt(), c.value(2).toInt(),
           {MGenel::NullToDouble(c.value(3)), MGenel::NullToDouble(c.value(4)), MGenel::NullToCurrency(c.value(5))});
  }
  return t;
}

void UnvanTazminatlari::ekle(const QString& unvan, int sira, int derece, const MGenel::UnvanTazminati& satir) {
  // The first row of a key is the one a query finds.
  QHash<int, MGenel::UnvanTazminati>& unvanin = satirlar_[INFRA::UpperTr(unvan)];
  const int anahtar = siraDerece(sira, derece);
  if (!unvanin.contains(anahtar)) unvanin.insert(anahtar, satir);
}

std::optional<MGenel::UnvanTazminati> UnvanTazminatlari::bul(const QString& unvan, int sira, int derece) const {
  const auto unvanin = satirlar_.constFind(INFRA::UpperTr(unvan));
  if (unvanin == satirlar_.constEnd()) return std::nullopt;
  const auto it = unvanin->constFind(siraDerece(sira, derece));
  if (it == unvanin->constEnd()) return std::nullopt;
  return *it;
}

qint32 AyVerileri::Gosterge(int derece, int kademe) const {
  if (derece < 1 || derece > Sabitler::kDereceSayisi || kademe < 1 || kademe > Sabitler::kKademeSayisi) return 0;
  return Gostergeler[size_t(derece - 1)][size_t(kademe - 1)];
}

qint32 AyVerileri::EkGosterge(int derece, const QString& unvan) const {
  if (unvan.isEmpty() || derece == 0) return 0;
  const auto satir = GostergeUnvanlari.bul(unvan, 1, derece);
  return satir ? qint32(roundToLongBankers(satir->Sb_Puan)) : 0;
}

namespace {

// The rest of the month, around its constants row and brackets.
AyVerileri ayiYukle(const Donem& donem, int ay, Rakamlar sabit, Rakamlar aktif, VergiDilimleri vergi,
                    YilinRakamlari yil) {
  AyVerileri v;
  v.HesapAyi = ay;
  v.SabitVar = true;
  v.Sabit = std::move(sabit);
  v.AktifAy = std::move(aktif);
  v.YuvarlamaKatsayisi = 1;
  v.Vergi = std::move(vergi);
  v.YilinAylari = std::move(yil);
  v.SendikaKodlari = SendikaKodlariniOku(donem.SabitDb);
  Sabitler::EmekliTazOranKontrol(donem.BordroDb, ay);
  v.GostergeAyi = donem.Ay;
  v.Gostergeler = Sabitler::GostergeleriOku(donem.BordroDb, donem.Ay);
  v.GostergeUnvanlari = UnvanTazminatlari::oku(donem.BordroDb, donem.Ay);
  // Earnings step.
  v.HesapUnvanlari = ay == donem.Ay ? v.GostergeUnvanlari : UnvanTazminatlari::oku(donem.BordroDb, ay);
  v.Kazanc = KazancVerileriniYukle(donem, ay);
  // Deductions, taxes, totals and union dues.
  KesintiVerileriniYukle(donem, ay, v);
  return v;
}

}  // namespace

AyVerileri AySabitleriniYukle(const Donem& donem, int ay) {
  std::optional<Sabitler::SabitBilgileri> satir = Sabitler::SabitBilgileriOku(donem.BordroDb, ay);
  if (!satir) {
    AyVerileri v;
    v.HesapAyi = ay;
    return v;
  }
  // A month put together as it stands: its figures judge nothing.
  Rakamlar sabit, aktif;
  sabit.elle() = std::move(*satir);
  if (donem.Ay == ay)
    aktif = sabit;
  else if (std::optional<Sabitler::SabitBilgileri> a = Sabitler::SabitBilgileriOku(donem.BordroDb, donem.Ay))
    aktif.elle() = std::move(*a);
  return ayiYukle(donem, ay, std::move(sabit), std::move(aktif), GelirVergisiDilimleriniYukle(donem.BordroDb, ay),
                  YilinRakamlari::elleKur(Sabitler::YilinSabitBilgileriOku(donem.BordroDb)));
}

HazirAy HesabaHazirla(const Donem& donem, int ay) {
  const QString& rutin = kRakamRutini;
  // A table or column the calculation reads that the databases lack would fail every person (or,
  // read as 0, pay everyone wrongly): all of them are named once, before anyone.
  try {
    const QList<SemaEksigi> eksikler = MotorSemasiEksikleri(donem);
    if (!eksikler.isEmpty()) throw IsHatasi(SemaEksikleriMesaji(eksikler), rutin);
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
  // The month's figures, through the one gate every payment passes.
  // A salary run reads every figure a month needs: the empty ones and another half-year's
  // coefficients are refused before anyone; a statutory rate is refused where it is read, and the
  // run then undoes what it wrote.
  const OdemeRakamlari rakamlar = AyinRakamlari(donem, ay);
  rakamlar.maasHesabiIcinDenetle();
  // The working period's month, when another: its figures from the gate as well (none when it has
  // no constants).
  Rakamlar aktif;
  if (ay == donem.Ay) {
    aktif = rakamlar.sabit();
  } else {
    bool varMi = false;
    try {
      varMi = Sabitler::SabitBilgileriVarMi(donem.BordroDb, donem.Ay);
    } catch (const std::exception& e) {
      throw IsHatasinaCevir(e, rutin);
    }
    if (varMi) aktif = AyinRakamlari(donem, donem.Ay).sabit();
  }
  AyVerileri v;
  try {
    v = ayiYukle(donem, ay, rakamlar.sabit(), std::move(aktif), rakamlar.dilimler(),
                 YilinRakamlariniOku(RakamKaynagi::donemin(donem), rakamlar.sabit().is()));
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
  v.OnayliKatsayiNotu = rakamlar.onayNotu();
  // A garnishment fraction that reads as none would take no garnishment from anyone.
  if (!IcraOraniCoz(v.Sabit.Sb_Maas_Orani())) throw IsHatasi(IcraOraniHataMesaji(v.Sabit.Sb_Maas_Orani()), rutin);
  return HazirAy(std::move(v));
}

}  // namespace Hesaplama
