#pragma once
// The duty titles of a duty group (GorevTanimlari of SABIT.MDB). All institutions of a group share
// one list; the title text is at once the key (GorevKodu), the person's Per_Gorev and the Sb_Unvan
// of the per-title allowance values.

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include <QStringList>

#include "platform/db/Database.h"

namespace SabitTanimlar {

// The editor's 13 columns, in grid order (index 0 = column 1).
inline constexpr int kGorevSutunSayisi = 13;

struct GorevSatiri {
  QString gorevKodu;        // 1 (hidden) the stored title; empty for a row typed anew
  QString gorevTanimi;      // 2
  QString maliyeKodu;       // 3
  // 4 OyakKesintiOrani, 5 IsGucluguZammiPuani, 6 TemindeGuclukZammiPuani, 7 IsRiskiZammiPuani,
  // 8 MaliSorumlulukZammiPuani, 9 SozlesmeliPersonelPuani, 10 SozlesmeliPersonelTutari,
  // 11 EkOdemeGostergesi, 12 UcretGostergesi666, 13 TazminatGostergesi666
  std::array<double, 10> degerler{};
};

// The group number of the program-wide AktifGorevGrubu text (0 when it is none).
int GorevGrubuNo(const QString& aktifGorevGrubu);

// The group's duties in GorevSiraNo order.
QList<GorevSatiri> GorevleriOku(const mvx::db::Database& sabitDb, int grup);

// Replaces the group's duties by the rows with a title, numbered 1, 2, 3 ... in their order, in
// one unit of work. GorevKodu and GorevTanimi both take the trimmed title. Returns the number of
// duties stored. Database errors throw (the group is then as it was).
int GorevleriKaydet(const mvx::db::Database& sabitDb, int grup, const QList<GorevSatiri>& satirlar);

// The rows that save passes over although something was typed on them: no title, but a finance
// code or a value other than 0. A value of the extra-payment column equal to `topluEkOdeme` (what
// "Aktar" spread over every row) is no typing of its own. Each as "3. satır: Ek Ödeme Oranı 40",
// with the grid's column captions `basliklar` (index 0 = column 1).
QStringList AdsizDoluSatirlar(const QList<GorevSatiri>& satirlar, const QStringList& basliklar,
                              std::optional<double> topluEkOdeme = std::nullopt);

// The health-staff list: every stored title of every group with its contract amount.
struct KayitliGorev {
  QString gorevKodu;
  double sozlesmeTutari = 0;
};
QList<KayitliGorev> KayitliGorevleriOku(const mvx::db::Database& sabitDb);
// Whether any group has the title.
bool GorevVarMi(const mvx::db::Database& sabitDb, const QString& unvan);

// Adds the chosen titles to the group, or updates them there, numbered after the group's highest
// GorevSiraNo (so a title of the group moves to its end), with their contract amounts; one unit
// of work. Titles that are empty after trimming are passed over.
void SecilenGorevleriKaydet(const mvx::db::Database& sabitDb, int grup, const QList<KayitliGorev>& secilenler);

// The highest GorevSiraNo of the group, 0 when it has none.
int EnBuyukGorevSiraNo(const mvx::db::Database& sabitDb, int grup);

}  // namespace SabitTanimlar
