import type { SuiteEntry } from '../types';

export const hearthlySuite: SuiteEntry = {
  id: 'hearthly',
  name: 'Vuvuva',
  subtitle: 'Everyday apps for everyone at home',
  description:
    'Twenty-nine consumer apps for daily life, from photos and budgets to sleep and the garden, all behind one Vuvuva account with no ads and no data sold.',
  color: '#7C2D12',
  umbrella: 'hearthly-ecosystem',
  categoryIcon: 'catHearthly',
  products: [
    {
      name: 'Vuvuva Photos',
      icon: 'dailyPhotos',
      description: 'Private photo library — albums, face grouping on your device and shared family albums.',
    },
    {
      name: 'Vuvuva Notes',
      icon: 'dailyNotes',
      description: 'Notes — checklists, sketches and sync across devices.',
    },
    {
      name: 'Vuvuva Wallet',
      icon: 'dailyWallet',
      description: 'Digital wallet — payment cards, tickets and loyalty passes.',
    },
    {
      name: 'Vuvuva Health',
      icon: 'dailyHealth',
      description: 'Health diary — symptoms, medication reminders and doctor visit notes.',
    },
    {
      name: 'Vuvuva Fitness',
      icon: 'dailyFitness',
      description: 'Fitness tracker — workouts, step goals and heart-rate zones.',
    },
    {
      name: 'Vuvuva Recipes',
      icon: 'dailyRecipes',
      description: 'Recipe box — saved recipes, meal plans and portion scaling.',
    },
    {
      name: 'Vuvuva Groceries',
      icon: 'dailyGroceries',
      description: 'Shopping list — shared lists, aisle sorting and pantry tracking.',
    },
    {
      name: 'Vuvuva Budget',
      icon: 'dailyBudget',
      description: 'Household budget — spending categories, savings goals and bill reminders.',
    },
    {
      name: 'Vuvuva Calendar',
      icon: 'dailyCalendar',
      description: 'Family calendar — shared events, school terms and birthday reminders.',
    },
    {
      name: 'Vuvuva Family',
      icon: 'dailyFamily',
      description: 'Family hub — chores, pocket money and household announcements.',
    },
    {
      name: 'Vuvuva Messages',
      icon: 'dailyMessages',
      description: 'Private messenger — encrypted chats, voice notes and group calls.',
    },
    {
      name: 'Vuvuva Music',
      icon: 'dailyMusic',
      description: 'Music player — personal library, playlists and offline listening.',
    },
    {
      name: 'Vuvuva Podcasts',
      icon: 'dailyPodcasts',
      description: 'Podcasts — subscriptions, smart speed and sleep timer.',
    },
    {
      name: 'Vuvuva News',
      icon: 'dailyNews',
      description: 'News reader — chosen sources, no tracking and a daily briefing.',
    },
    {
      name: 'Vuvuva Weather',
      icon: 'dailyWeather',
      description: 'Weather — hourly forecasts, rain radar and severe-weather alerts.',
    },
    {
      name: 'Vuvuva Maps',
      icon: 'dailyMaps',
      description: 'Private maps — offline maps, routes and saved places that stay on your device.',
    },
    {
      name: 'Vuvuva Travel',
      icon: 'dailyTravel',
      description: 'Trip planner — itineraries, bookings and packing lists.',
    },
    {
      name: 'Vuvuva Journal',
      icon: 'dailyJournal',
      description: 'Journal — daily entries, mood tracking and encrypted memories.',
    },
    {
      name: 'Vuvuva Sleep',
      icon: 'dailySleep',
      description: 'Sleep coach — bedtime routines, sleep sounds and gentle alarms.',
    },
    {
      name: 'Vuvuva Meditate',
      icon: 'dailyMeditate',
      description: 'Meditation — guided sessions, breathing exercises and streaks.',
    },
    {
      name: 'Vuvuva Books',
      icon: 'dailyBooks',
      description: 'E-reader — e-books, highlights and reading goals.',
    },
    {
      name: 'Vuvuva Kids',
      icon: 'dailyKids',
      description: 'Kids space — safe games, screen-time limits and learning videos.',
    },
    {
      name: 'Vuvuva Pets',
      icon: 'dailyPets',
      description: 'Pet care — vet records, feeding schedules and walk logs.',
    },
    {
      name: 'Vuvuva Smart Home',
      icon: 'dailySmartHome',
      description: 'Smart home — lights, thermostats and door locks controlled locally.',
    },
    {
      name: 'Vuvuva Garden',
      icon: 'dailyGarden',
      description: 'Garden planner — planting calendar, watering reminders and plant care guides.',
    },
    {
      name: 'Vuvuva Tasks',
      icon: 'dailyTasks',
      description: 'To-do lists — reminders, recurring tasks and shared lists.',
    },
    {
      name: 'Vuvuva Habits',
      icon: 'dailyHabits',
      description: 'Habit tracker — daily check-ins, streaks and gentle nudges.',
    },
    {
      name: 'Vuvuva Drive',
      icon: 'dailyDrive',
      description: 'Personal cloud — encrypted file storage, photo backup and shared folders.',
    },
    {
      name: 'Vuvuva Market',
      icon: 'dailyMarket',
      description: 'Local marketplace — verified neighbours, safe payments and local pickup.',
    },
  ],
};
