#pragma once

#include <filesystem>
#include <string>

namespace quarrow::pack {

/// Brings the campaign's part of the package up to date: the game data in every language, checked, and the pictures
/// of the treasures.
void deliverCampaign(const std::filesystem::path& content, const std::filesystem::path& package);

/// The texts of the game data as a gettext template, without a header.
std::string campaignTexts(const std::filesystem::path& content);

}
